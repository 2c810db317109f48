-- Chapter 17: out of the temple with the jade key. Crystal tells whose key it is, Cory waits at the wall, four windy days of looking for her (each told at its sunset), the last evening's party, and a séance at midnight on the still shore.
chapter 17
title " A Name on the Wind"
music bgm_calm_night

0   story    [backdrop 29] The sun stands high over the temple steps. After the dark inside, daylight feels like a warm bath, and the jade key sits cool and heavy in your pocket.
1   Chandra  We went into a haunted temple, got chased by a falling floor, and came out through a wall. Nobody at home is going to believe one word of this.
2   Chris    And I got shot at. Crystal pulled me out of the way of an arrow, and I'd like that on the record. Absolutely nowhere near Glimpse, though.
3   Sophia   Then we need proof. One more photo on the steps, everyone. Proof we went in, and proof that all of you came out again.
4   Isaac    Crystal, you too. Stand in with us this time. You've earned your place in this one.
5   story    [followers] Six dusty, scratched, grinning faces on the old stones, and this time Crystal stands in at the very edge, smiling as if she means to remember it. Chris posts it without looking.
6   story    [backdrop 26] The jungle closes around you, green and humming, as Crystal leads the way down the hill, barefoot, never once looking at the path.
7   Crystal  You are all wondering why I wanted it so badly. The key. You have all been too polite to ask, and I thank you for that.
8   Lily     I'm not polite, I'm just tired. But yes. Why that key?
9   Crystal  Because it was his. A captain's key, carved from island jade for a man the islanders called Robert, and the rest of the world called Robert the Red.
10  Chandra  Robert the Red? The pirate? The one on the sign, with the gold and all the dead treasure hunters? That Robert?
11  Crystal  The very same. The stories keep his temper and his gold. They forget that he could laugh, and that he was gentle with those he loved.
12  Isaac    You talk about him like someone who knew him. Three hundred years is a long time to remember the way somebody laughed.
13  story    Crystal only smiles, and for a moment the whole jungle goes so quiet that you can hear your own heart.
14  Crystal  A thing a soul has loved can call that soul back. With his key, on a still night, by the water, I believe I can reach him. Only once. Once will be enough.
15  Sophia   Reach him. As in a séance. As in a ghost, on a beach, at night. Wonderful. I'm coming, obviously, but I'm bringing a torch.
16  player   Then it's yours on the first still night, Crystal. I only carried it out.
17  story    Past the last trees the low stone wall comes into view, and sitting on top of it, swinging his legs, is a very familiar flamingo shirt.
18  Cory     You're alive! All of you! My ankle and I have been on this wall for hours, inventing drinks for your funerals. I had six. They were beautiful.
19  Lily     Keep the recipes, Cory. One of us will need them eventually, and my money's on Chris.
20  story    [backdrop 16] That evening, as the sun goes down, a wind gets up off the sea, warm and hard, whipping the surf white. And Crystal is there on the sand, waiting for you.
21  Crystal  Not while the wind blows. On the first still night, at midnight, where the woods meet the shore. Keep his key close, and don't come looking for me. Near it, I forget how to wait.
22  story    She walks away along the waterline, and her bare feet leave no prints in the wet sand. At the bend of the beach she simply isn't there any more.
23  Chris    Still blowing. Isaac and I did the woods today: the big tree, the clearing, the vines, then nothing but ferns and forty fig trees. No house. And I listened to every question.
24  Isaac    I described her to the gardener, the one who crossed himself at Robert's name. His grandmother wouldn't say her name either. This island has been not saying it for a long time.
25  Chandra  Another day, another gale. Sophia and I asked at the desk where Crystal lives. The clerk only smiled and said, "When the sea is still, my dear." We're a team now.
26  Sophia   I rang my doctor's office from the lobby phone. They said I'm doing the right things, and to start my pills again the day I'm home. I feel about ten kilos lighter.
27  Cory     Third day of wind, and the ankle walked me all the way to the Driftwood and back. The bartender let me wash glasses. Behind the bar. I'm basically staff.
28  Lily     I wrote in my gran's book today. In the margin, next to one of hers. My first rude note. She'd say it wasn't rude enough, but it's a start.
29  story    Then, four days after the temple, the wind drops at sunset all at once, and the sea lies down flat and gold. Nobody needs to say what night it is. It's your last.
30  Chris    This is it, then. The biggest party yet, down the beach tonight. House, showers, party clothes, back here in one hour. A real hour, Sophia, not a Chris hour.
31  Sophia   We sail tomorrow, so this is your last chance to be on time on Isla Rubra. I'm timing you, Chris, and I have three alarms to do it with.
32  story    The others drift up the sand toward number nine. You stay a moment longer, your hand around the key in your pocket, watching the sun touch the sea.
33  story    The jade is warm from your skin and smooth as sea glass, and holding it feels like holding something that is holding its breath.
34  player   Four days in my drawer, and every night I've checked it's still there. Every single night. Tomorrow it won't be.
35  Sophia   Hey, slowpoke. I came back for you. You were doing the staring-at-the-sea thing again.
36  player   Is it bad that part of me doesn't want to hand it over? It's only a key. But it feels like it's mine.
37  Sophia   Not bad. Real. So that part of you doesn't get a vote tonight. One thing at a time: showers, clothes, party, ghost. That's my method.
38  story    You walk back together as the first stars come out, and ahead of you the windows of number nine light up one by one.
39  story    An hour later you're all back on the sand in your party clothes. Chris is only eleven minutes late, which Sophia records as a personal best.
40  story    [music bgm_party_tropical] [backdrop 24] Down the beach the last party is roaring: a bonfire spitting sparks at the stars, fairy lights strung between the palms, and half the island dancing.
41  Sophia   Come and sit with me a second, where it's quieter. Honest answer, please: how are you feeling about going home tomorrow?
42  story    [choice] Sophia hugs her knees and waits, the firelight bright on her face. Are you ready to say goodbye to Isla Rubra?
      A  Honestly? I'm not ready to go
      B  Ready. I miss home a little
43  reply player
      A  Honestly? I'm not ready. Give me one more week of this: the sun, the sea, all of you, even the ghosts.
      B  I think I'm ready. I miss my own bed, and a world where nothing glows green in the dark.
44  Sophia   Funny. I feel both at once. I want to stay forever, and I want my own pillow, and my pill case right where I left it, next to my toothbrush.
45  Isaac    {name}! Sophia! Chandra sent me. She says if you sit out one more song she'll come over and drag you into the dancing herself, and I believe her.
46  Sophia   One minute, Isaac! And in a couple of hours I'm going to a séance. Me. I read the UV index out loud for fun. Who even am I this week?
47  player   Someone braver than you think. You've been scared half of this trip, and you've come along every single time.
48  story    She laughs and wipes her eyes with the heel of her hand, then hauls you up off the sand and into the music.
49  story    Chandra spins in the firelight with Isaac in tow, and Chris dances just as badly as he did on the Starlight deck, on purpose or not.
50  Cory     Last night, last drink, so listen up. The Crystal, mark two: dark rum, ginger, a twist of lime, and a little something green at the bottom of the glass.
51  Lily     Dark rum, Cory? That's pirate territory. If the word Robert goes anywhere near that glass, I'm switching to water.
52  Cory     Only her name on this one, I swear. Dance with me, Lily? Before midnight, before the ghosts. Properly, this time.
53  story    Lily looks at him for a long moment, then puts down her cup and takes his hand. They dance until the fire burns low, and she doesn't check the time once.
54  Lily     [music bgm_beautiful_mystery] [backdrop 25] It's midnight. Listen. You can still hear the party behind the dunes, and out here there's no sound at all. Not even the sea.
55  story    At the end of the beach, where the trees crowd down to the sand, the sea lies flat and silver in the moonlight, so still it hardly seems to breathe. A still night.
56  story    Crystal waits at the water's edge inside a ring of white shells, her hands folded, her eyes on the flat water.
57  Crystal  You came, all seven of you. I hoped you would, and I did not dare to be sure of it.
58  Chris    We nearly didn't. Sophia made a list of reasons not to come. Then she made a list of reasons to come, and it was one line longer.
59  Sophia   The extra line was you, Crystal. So don't make me regret it. And please don't let anything come out of the sea.
60  player   Here. I promised you on the way down from the temple, and I meant it. Take it.
61  story    You lay the jade key in her palm. The moment it touches her skin it begins to glow from inside, soft and green, like a leaf with the sun behind it.
62  Crystal  Thank you. Now stand close, all of you, and hold hands if you wish. Whatever you see tonight, do not step inside the shells.
63  Chandra  Rules. Of course there are rules. Isaac, hold my hand, and if I scream, hold it harder.
64  Isaac    I'll hold it as hard as you need. That's the only rule I've ever been sure of.
65  story    Crystal kneels inside the ring of shells and begins to chant, low and slow, in words older than the island's name. Green light rises from the key like a flame.
66  Cory     That's the flame. The one from our first night in the woods, the one we all ran away from. It's the same green.
67  story    Far out on the still water something answers: a creak of timber and rope, the snap of a sail, though there is no wind and no ship anywhere.
68  story    Then, in the shallows, a shape gathers out of the moonlight: a tall man in a long coat, red as a coal even in the dark, the sea running from its hem.
69  Chris    That's a pirate. A pirate, standing in the sea. I raced a tractor once. This is not the same. This is not even slightly the same.
70  Lily     We're seeing it, Chris. Cory, you're squeezing my hand hard enough to leave a mark. Don't let go.
71  story    The ghost lifts his head toward the shore, and a voice comes to you over the flat water, hoarse and deep, calling the name that nobody remembered. Calling Crystal.
72  Crystal  I am here, Robert. I'm here, my love. I waited. I waited such a very long time.
73  Sophia   That name. My first night on the ship I dreamed someone was calling a name that wasn't mine. It was this one. The name nobody remembers.
74  Crystal  You have guessed it, I think. That chest came down from no ancestor. I watched him lock his letter in it with this key. We would open it together at dawn, he said.
75  Crystal  That night the navy's sails came. He climbed to the temple to give the Keeper everything he had taken, and from the top he saw their boats already landing.
76  Crystal  He left the key on the altar, so it could not lead them to me, and drew them off along the shore. They took him at dawn. I waited at my window all my life, and long after it.
77  Chandra  Long after it. Oh, Crystal. The house, the tea, the woods at night. You're not alive, are you? You haven't been for a long time.
78  Crystal  Not for a very long time, dear heart. But you all treated me like a living woman, and I shan't forget it. Not in another three hundred years.
79  Isaac    And the key. You couldn't take it yourself, could you? It had to be carried out by somebody living. By one of us.
80  Crystal  You notice a great deal, Isaac. It was his, so it was never mine to take. It needed living hands, and hands willing to let it go again.
81  story    Out in the shallows Robert holds out his hand. The green fire runs off the key and across the still water, a path of light from her to him.
82  Crystal  He has waited long enough, and so have I. But I will not go without a goodbye. Come here to me, each of you. Sophia first.
83  Crystal  Sophia. You stood at the door of a dark temple and waited for your friends to come back to you. Waiting is a brave thing. I should know.
84  Crystal  Chris. Walk more carefully in old places, for I shan't be there to pull you out of the way. And keep making them laugh. It is a gift.
85  Crystal  Lily. Your gran is still in the sunrises, and the martinis, and the margins of that book, and now some of you is in there too. And let that young man ask you to dance.
86  Crystal  Chandra. You followed me down into the dark without once being asked. Keep that fire in you, my dear. Perhaps a little less smoke with it.
87  Crystal  Isaac. Go on asking your questions, even at the wrong moments. The right questions nearly always come at the wrong moments.
88  Crystal  Cory. Mind that ankle of yours. And keep my drink on your menu when you have your bar one day. A little less honey, perhaps.
89  Cory     Less honey. Done. The Crystal goes on every menu I ever make, for as long as I make them. That's a promise.
90  Crystal  {name}. You carried his key out of the dark, and you gave it back when you might have kept it. That is rarer than gold. Thank you, my dear. Goodbye.
91  story    She steps into the sea, and the water doesn't ripple. Robert takes her hand, and for one heartbeat you see them as they were: young, laughing, a red coat and a pale dress.
92  story    Then the green light goes out like a blown candle, and there is only the moon and the quiet sea. Where they stood the water lies empty, and the key has gone with them.
93  end
