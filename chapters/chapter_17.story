-- Chapter 17: out of the temple with the jade key. Crystal tells whose key it is, Cory waits at the wall, four windy days of looking for her (each told at its sunset, by two friends), the last evening's party, and a séance at midnight on the still shore.
chapter 17
title " When the Sea Is Still"
music bgm_calm_night

0   story    [backdrop 29] The sun stands high over the temple steps. After the dark inside, daylight feels like a warm bath, and the jade key sits cool and heavy in your pocket.
1   Chandra  A haunted temple, a falling floor, and out through a wall. Nobody at home will believe a word of it.
2   Chris    And I got shot at. Crystal pulled me clear of an arrow. I want that on the record. Not on Glimpse.
3   Sophia   Then we need proof. One more photo on the steps: proof that we went in, and that all of you came out.
4   Isaac    Crystal, you too. Stand in with us this time. You've earned it.
5   story    [followers] Six dusty, grinning faces on the old stones, and at the very edge Crystal, smiling like someone who means to remember it. Chris posts it without looking.
6   story    [backdrop 26] The jungle closes round you, green and humming. Crystal leads the way down, barefoot, never once looking at the path.
7   Crystal  You are wondering why I wanted it so badly, and you have been too polite to ask. Thank you for that.
8   Lily     I'm not polite, I'm tired. But yes. Why that key?
9   Crystal  Because it was his. A captain's key, carved from island jade for a man the islanders called Robert, and the world called Robert the Red.
10  Chandra  Robert the Red? The pirate on the quay sign? Gold, curses, dead treasure hunters? That one?
11  Crystal  The very same. The stories keep his temper and his gold. They forget that he could laugh, and how gentle he was.
12  Isaac    You talk about him like someone who knew him. Three hundred years is a long time to remember how a man laughed.
13  story    Crystal only smiles, and for a moment the jungle goes so quiet you can hear your own heart.
14  Crystal  A thing a soul has loved can call that soul back. With his key, by the water, on a still night, I can reach him. Once will be enough.
15  Sophia   A séance. A ghost, on a beach, at night. Wonderful. I'm coming, obviously, and I'm bringing my torch.
16  player   Then it's yours on the first still night, Crystal. I only carried it out.
17  story    The low stone wall comes into view with a familiar flamingo shirt perched on top. You turn to point him out to Crystal, and the path behind you is empty.
18  Cory     You're alive! My ankle and I have been on this wall for hours, inventing drinks for your funerals. Six. Beautiful ones.
19  Lily     Keep the recipes, Cory. And nobody ask me where Crystal went. She was right behind me, and then she was a fern.
20  story    [backdrop 16] That evening a wind comes in with the sunset, warm and hard, hissing through the palms and flinging sand at your shins. Crystal is on the beach, waiting.
21  Crystal  Not while the wind blows. On the first still night, at midnight, where the woods meet the shore. Keep his key close, and don't look for me. Near it, I forget how to wait.
22  story    She walks off along the waterline. Your own footprints run up the sand behind you, but she leaves none, and at the bend of the beach she isn't there. The wind blows all night and all the next day.
23  Chris    Second sunset of this wind, and I've still got fig leaves in my hair. Isaac and I did the woods: the tree, the clearing, forty fig trees. No house.
24  Isaac    And he listened to every question. Unsettling. The old gardener says his grandmother never said her name either. This island has been not saying it for years.
25  Chandra  Third sunset, and this wind wants my hair. Sophia and I asked the clerk where Crystal lives. She only smiled: "When the sea is still, my dear." We're a team now.
26  Sophia   A team with snacks. And I rang my doctor's office from the lobby. I'm doing the right things, they said. I start my pills again the day I'm home.
27  Cory     Fourth sunset, and look: no limp. I walked to the Driftwood and back, and the bartender let me wash glasses. Behind the bar. I'm basically staff.
28  Lily     I wrote in my gran's book today, in the margin, next to one of hers. My first rude note. She'd say it wasn't rude enough. It's a start.
29  story    On the fifth evening the wind drops at sunset, all at once. The palms go quiet and the sea lies flat and gold. Nobody needs to say which night it is.
30  Chris    This is it. The biggest party yet. Showers, party clothes, back here in one hour. A real hour, Sophia, not a Chris hour.
31  Sophia   We sail tomorrow, so it's your last chance to be on time on Isla Rubra. I'm timing you, Chris. All three alarms.
32  story    The others drift up the sand toward number nine. You stay, your hand round the key in your pocket, watching the sun touch the sea.
33  story    The jade is warm from your skin. Your thumb finds the serpent on its bow without looking, the way a tongue keeps finding a loose tooth.
34  player   Four days in my drawer, and every night I've checked it's still there. Tomorrow it won't be.
35  Sophia   Hey, slowpoke. I came back for you. You were doing the staring-at-the-sea thing again.
36  player   Is it bad that part of me doesn't want to hand it over? It's only a key. But it feels like mine.
37  Sophia   Not bad. Real. So that part doesn't get a vote tonight. One thing at a time: showers, clothes, party, ghost. That's my method.
38  story    You walk back together as the first stars come out, and ahead of you the windows of number nine light up one by one.
39  story    An hour later you're back on the sand in party clothes. Chris is only eleven minutes late, which Sophia records as a personal best.
40  story    [music bgm_party_tropical] [backdrop 24] Down the beach the last party roars: a bonfire spitting sparks at the moon, fairy lights in the palms, a handful of dancers who don't care who's watching.
41  Sophia   Come and sit with me a second, where it's quieter. Honest answer: how are you feeling about going home tomorrow?
42  story    [choice] Sophia hugs her knees and waits, the firelight bright on her face. Are you ready to say goodbye to Isla Rubra?
      A  I'm not ready to go
      B  Ready. I miss home a little
43  reply player
      A  Not yet. Give me one more week of this: the sun, the sea, all of you, even the ghosts.
      B  I think I'm ready. I miss my own bed, and a world where nothing glows green in the dark.
44  Sophia   Then you've said half of what I feel. I want to stay forever, and I want my own pillow, and my pill case by my toothbrush.
45  Isaac    {name}! Sophia! Chandra says if you sit out one more song she'll drag you into the dancing herself, and I believe her.
46  Sophia   One minute, Isaac! In two hours I'm going to a séance. Me. I read the UV index aloud for fun. Who am I this week?
47  player   The same Sophia, with better stories. You've been scared for half this trip, and you came along every single time.
48  story    She laughs and wipes her eyes with the heel of her hand, then hauls you up off the sand and into the music.
49  story    Chandra spins in the firelight with Isaac in tow, and Chris dances as badly as he did on the Starlight deck, on purpose or not.
50  Cory     Last night, last drink. The Crystal, mark two: dark rum, ginger, a twist of lime, and something green at the bottom of the glass.
51  Lily     Dark rum, Cory? That's pirate territory. If the word Robert goes near that glass, I'm switching to water.
52  Cory     Only her name on this one. Dance with me, Lily? Before midnight, before the ghosts. Properly, this time.
53  story    Lily looks at him for a long moment, then puts down her cup and takes his hand. They dance until the fire burns low, and she never checks the time.
54  Lily     [music bgm_beautiful_mystery] [backdrop 25] Midnight. Listen: you can still hear the party behind the dunes, and out here there's no sound at all. Not even the sea.
55  story    Where the trees crowd down to the sand at the end of the beach, the sea lies flat and silver under the moon. A still night, at last.
56  story    Crystal waits at the water's edge in a ring of white shells, in her ivory gown, the red rose in her hair.
57  Crystal  You came, all seven of you. I hoped you would, and did not dare be sure of it.
58  Chris    We nearly didn't. Sophia made a list of reasons not to come, then a list of reasons to come. It was one line longer.
59  Sophia   The extra line was you, Crystal. So don't make me regret it. And please don't let anything come out of the sea.
60  player   Here. I promised you on the way down from the temple. Take it.
61  story    You lay the jade key in her palm. At her touch it glows from inside, soft and green, like a leaf with the sun behind it.
62  Crystal  Thank you. Now stand close, all of you, and hold hands if you wish. Whatever you see tonight, do not step inside the shells.
63  Chandra  Rules. Of course there are rules. Isaac, hold my hand, and if I scream, hold it harder.
64  Isaac    I'll hold it as hard as you need. That's the only rule I've ever been sure of.
65  story    Crystal kneels in the ring and chants, low and slow, in words older than the island's name. Green light rises from the key like a flame.
66  Cory     I know that green. Our first night, in the woods: it's the flame we all ran away from.
67  story    Far out on the still water something answers: a creak of rope, the snap of a sail, though there is no wind and no ship.
68  story    In the shallows a shape gathers out of the moonlight: a tall man in a long coat, red as a coal in the dark, the sea running from its hem.
69  Chris    Nobody move. There's a pirate in the water. I raced a tractor once, and this is not the same. Not even slightly.
70  Lily     We're seeing it, Chris. Cory, you're squeezing my hand hard enough to leave a mark. Don't let go.
71  story    He lifts his head toward the shore, and a voice comes over the water, hoarse and deep, calling the name nobody remembered. Calling Crystal.
72  Crystal  I am here, Robert. I'm here, my love. I waited. I waited such a very long time.
73  Sophia   That name. My first night on the ship I dreamed someone was calling a name that wasn't mine. It was this one.
74  Crystal  You have guessed, I think. That chest came from no ancestor. I watched him lock his letter in it with this key. We would open it together at dawn, he said.
75  Crystal  That night the navy's sails came. He climbed to the temple to give the Keeper everything he had taken, and from the top he saw their boats landing.
76  Crystal  He left the key on the altar, so it could not lead them to me, and drew them off along the shore. They took him at dawn. I waited at my window all my life, and after.
77  Chandra  And after. Oh, Crystal. The house, the tea, the woods at night. You're not alive, are you? You haven't been for a long time.
78  Crystal  Not for a very long time, dear heart. But you treated me like a living woman, and I shan't forget it in another three hundred years.
79  Isaac    And the key. You couldn't take it yourself. It had to be carried out by somebody living. One of us.
80  Crystal  You notice a great deal, Isaac. It was his, so never mine to take. It needed living hands, and hands willing to let it go again.
81  story    Out in the shallows Robert holds out his hand. The green fire runs off the key and across the water, a path of light from her to him.
82  Crystal  He has waited long enough, and so have I. But I will not go without a goodbye. Sophia first.
83  Crystal  Sophia. You stood at the door of a dark temple and waited for your friends to come back. Waiting is a brave thing. I should know.
84  Crystal  Chris. Walk carefully in old places, for I shan't be there to pull you clear. And keep making them laugh. It is a gift.
85  Crystal  Lily. Your gran is still in the sunrises, and the martinis, and the margins of that book, and now some of you is in there too. Don't make that young man wait so long again.
86  Crystal  Chandra. You followed me into the dark without being asked. Keep that fire in you, my dear. Perhaps a little less smoke with it.
87  Crystal  Isaac. Go on asking your questions, even at the wrong moments. The right questions nearly always come at the wrong moments.
88  Crystal  Cory. Mind that ankle. And keep my drink on your menu when you have your bar one day. A little less honey, perhaps.
89  Cory     Less honey. Done. The Crystal goes on every menu I ever make. That's a promise.
90  Crystal  {name}. You carried his key out of the dark, and gave it back when you might have kept it. I waited three hundred years for hands like yours. Goodbye, my dear.
91  story    She steps into the sea, and the water doesn't ripple. Robert takes her hand, and for one heartbeat you see them young and laughing: a red coat and a pale dress.
92  story    Then the green light goes out like a blown candle. Where they stood the water lies empty under the moon, and the key has gone with them.
93  end
