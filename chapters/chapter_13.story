-- Chapter 13: after the storm. Crystal says yes to the beach, a lazy hour back at number nine (cards with Chris, or a nap; on one path Chandra comes to talk, with Isaac's blessing and the door open), then dinner for eight at the Driftwood and a sunset photo.
-- Frames 19 to 22 have four paths: the option at frame 17, then Chris's love score (option A) or Chandra's (option B). All four meet again at frame 23.
chapter 13
title "  Table for Eight"
music bgm_possible_tropical

0   story    [backdrop 3] Half past four, and the storm has blown itself out. Rain still drips from the eaves, and the top of the streaming window has cleared to pale gold.
1   Cory     Look at this. Walking! I'm walking on it! An hour ago my ankle was a balloon. Crystal, you're a miracle.
2   Crystal  Walk gently, or it will be a balloon again. The island's roots are kind, but they aren't patient.
3   Chandra  Come to the beach with us tonight. Seriously. Sunset, dinner, Cory's drinks, all of us. We're a lot, but we're fun.
4   Crystal  The beach, among all those people? I haven't done anything like that for longer than I care to count.
5   Crystal  Yes. I would like that more than I can say. I'll come to you before sunset. I know the house with the blue shutters.
6   story    [backdrop 26] The woods steam in the late sun, every leaf dripping, and the path Crystal showed you brings you back to the resort wall far sooner than it has any right to.
7   Sophia   Nobody told her which house was ours. I didn't, and I tell everybody everything, whether they want it or not.
8   Lily     She fixed Cory's ankle with a root and scared us half to death with a teapot. I think we can let her guess a house.
9   Isaac    She said she hadn't had company in a long time. She said it like she meant years. Maybe more than years.
10  Chris    Not everything's a riddle, Isaac. She's a hermit with a nice house and a terrible sense of humour. I like her. I'm never drinking her tea again.
11  Cory     I would. Every day. She's getting a drink of her own: green, warm, and it fixes you. The Crystal. Working title.
12  player   Just promise me nobody says the word "poisoned" near Sophia again for the rest of this holiday.
13  story    [music bgm_calm_night] [backdrop 21] After all that candlelight, number nine feels bright and blessedly normal. Muddy shoes pile up on the porch, and somebody is already singing in the shower.
14  Sophia   She said before sunset, and I bet she's early. Showers in order of muddiness, so Cory goes next and Lily's book goes never.
15  story    The house scatters: Cory hobbles off to his counter, Lily to her hammock, and Chandra and Isaac vanish upstairs toward the balcony room.
16  Chris    {name}. Hey. You've got that after-adventure look. I'm far too awake to sit still. Hang out with me for a bit? Cards, juice, terrible jokes?
17  story    [choice] Chris leans on the counter, shuffling a deck that's missing at least two cards, and the stairs up to your pillow have never looked so inviting. Your call?
      A  Deal me in, Chris            => chris_friend +1 "Chris Friend +1"
      B  I need a nap first
18  reply player
      A  Deal me in. Fair warning, though: I play cards like it's a contact sport, and I show no mercy.
      B  I'd love to, but I'm falling asleep standing up. One nap, and then I'm all yours.
19  if A and chris_love = 0  Chris    Excellent. Poker, then. I'm terrible at poker, you'll love it. We're playing for Cory's peanuts, and nobody tells Cory.
20  if A and chris_love = 0  story    You play at the kitchen counter, peanut by peanut. Chris loses, wins, loses spectacularly, and accuses the peanuts of cheating.
21  if A and chris_love = 0  Cory     Those were my peanuts. I forgive you both. Here, a peace offering: mango, lime and soda. I'm calling it the Full House.
22  if A and chris_love = 0  Chris    The Full House. That's good, Cory. Really good. Best hour of the whole trip, detective, even with all the losing.
19  if A and chris_love > 0  Chris    Yes. Good. Not down here, though: Cory's counting his peanuts and listening to every word. Your room has a floor and no Cory. Bring your poker face.
20  if A and chris_love > 0  player   Two cards short, and you still think you can beat me? You're on. I'm going to enjoy this.
21  if A and chris_love > 0  story    [backdrop 19] Gold bars of late sun lie across your floor. Chris shuts the door very carefully, deals, and loses three hands in a row, watching you instead of his cards.
22  if A and chris_love > 0  player   Three hands in a row, Chris, and I've seen you play. Are we still talking about cards?
19  if B and chandra_love = 0  Chris    Fair. You fought a storm today, you've earned it. Sleep well. I'll come and get you when there's food, or a crisis.
20  if B and chandra_love = 0  story    [backdrop 19] Your room is dim and cool behind its shutters, the sea hushing under the window. You're asleep before your head has properly met the pillow.
21  if B and chandra_love = 0  story    No dreams this time, no red sea, nobody calling. Only the bars of light creeping across the floor, a gull somewhere far off, and a long, soft nothing.
22  if B and chandra_love = 0  Chris    Rise and shine, detective! Crystal's due any minute, Cory's invented a drink, and both of those are emergencies.
19  if B and chandra_love > 0  story    [sound sfx_thud] [backdrop 19] You've barely lain down on your bed when there's a soft knock. Then nothing: whoever it is waits to be asked in.
20  if B and chandra_love > 0  Chandra  It's me. Isaac's asleep, and he knows I'm here. I told him about the fire last night, all of it, and he said, "Go and talk to them, you're pacing."
21  if B and chandra_love > 0  player   Come in, Chandra. Leave the door open, though. Then nobody in this house has to wonder about anything.
22  if B and chandra_love > 0  story    She sits on the windowsill, not the bed, and talks quietly for once: the fire, Isaac, how much room a heart turns out to have. At the door she squeezes your hand, once.
23  story    [backdrop 21] By half past five the whole house has gathered in the living room, showered and sun-dazed, while Cory lines up glasses along his counter.
24  story    [sound sfx_thud] Three slow knocks on the front door, and every head in the room turns at once.
25  Sophia   That'll be her. Half past five on the dot. Chris, are you watching? This is what on time looks like.
26  Chris    She lives in a house where the clock doesn't even go. She's cheating somehow.
27  story    Crystal stands on the porch with her hands folded, gazing up at the porch light as if it were the most curious thing she has ever seen.
28  Crystal  Good evening. What a bright little house. There was nothing on this stretch of sand the last time I walked here. Only crabs and driftwood.
29  Isaac    This resort's been here at least twenty years. When were you last down this way?
30  Crystal  Oh, a while ago. Time goes strangely in the woods, Isaac. You'd like it there. Nothing ever hurries.
31  story    Cory's blender roars into life. Crystal jumps, then laughs, then leans in to watch it whirl, as delighted as a cat at a washing machine.
32  Cory     Welcome to the bar at number nine. Tonight's special, in honour of our guest: the Crystal. Lime, honey, mint, and a solemn promise that it cures everything.
33  Crystal  You've named a drink for me? Nobody has named anything for me in ever so long. Thank you, Cory.
34  Lily     Don't encourage him. He named one after me, and now I'm a swamp.
35  Crystal  A swamp is full of life, Lily. There are far worse things to be named for.
36  Lily     That's the nicest anyone's ever been about it. Including Cory.
37  Chandra  So. Crystal. The green fire, in the woods. You're going to tell us how you did it, right? Tonight? Over drinks?
38  Crystal  Some night. Not this one. Tonight I'd like to be ordinary, if you'll let me. I think I've forgotten how.
39  player   Ordinary we can do. We're experts. One table, far too much food, and everybody talking at once.
40  Sophia   I've booked the Driftwood for six. Table for eight, and I even spelled your name right, Crystal. Shoes on, everyone!
41  story    Table for eight. The words tug at something, half a dream from your first afternoon on the island, and then it's gone.
42  story    [backdrop 23] At six the Driftwood glows in the low gold sun: string lights already swinging over the deck, grill smoke drifting out to sea, your table waiting by the rail.
43  Chris    We're back! And the waiter with the two pencils definitely remembers us. He's pretending not to, but he remembers.
44  Crystal  What a noise. Music pouring out of a box, people laughing at each other across the tables. I like it very much.
45  story    Crystal reads the menu the way Sophia does, front to back and back to front, then asks the waiter, very seriously, what a slider is.
46  Cory     Fish tacos, everyone, trust me. And something with lime. My ankle and I are celebrating.
47  Isaac    So where did you grow up, Crystal? Here on the island?
48  Crystal  Here, and across the water, and here again. I always come back. I've never found another shore that felt like mine.
49  Lily     My gran was like that about the town she grew up in. She went back every summer, right up until last year.
50  Crystal  Then the town has kept a little of her: a bench worn to her shape, a baker who still reaches for her loaf when the door opens. Places are slower to forget than people.
51  story    Lily looks down at her plate for a moment. When she looks up again her eyes are bright, and she's smiling properly.
52  Lily     Thank you. That's... yeah. I'd like to think that.
53  Chandra  Now I'm crying into my taco. Great. Isaac, babe, napkin. No, the whole pile.
54  story    When the bill comes, Crystal lays an old coin on the table, heavy and gold and worn smooth, a tiny ship stamped on one face. The waiter stares at it.
55  Chris    Whoa, no, put that away, that belongs in a museum. Dinner's on us. You fixed Cory. That's worth a thousand tacos.
56  Crystal  Is it? Then I'll keep it a little longer. It was given to me, after all.
57  story    [backdrop 16] By the time you reach the beach the sun is sinking into the sea, laying a path of gold across the water all the way to your feet.
58  Sophia   This is it. This is the sunset I wished for on the quay. All of us, and no schedule.
59  player   And not a single pirate in sight. You did it, Sophia. You planned a perfect sunset.
60  Isaac    Can you plan a sunset, though? Or can you only plan to be standing in the right place when it happens?
61  Chandra  Babe. Sunset now, philosophy later. Hold my hand and be quiet and gorgeous.
62  story    Crystal wanders down to the waterline and stands there with her skirt in one hand, looking past the little sailboat on the horizon for another sail, one that never comes.
63  Sophia   Crystal! Would you take our picture? All seven of us, with the sunset behind? Here, this is my phone.
64  Crystal  Your little glass. Show me. This circle here? I only touch it? How very simple. Closer together, then. Closer still.
65  Cory     Lily, you're on my good side. The side with the good ankle, I mean. Not that I have a bad side.
66  story    The seven of you crammed shoulder to shoulder on the sand, the sun a gold coin behind your heads. Crystal touches the circle, and the phone gives its tiny click.
67  Sophia   [followers] Posted! Look at that sky. And look at us, we look like a postcard of ourselves. Crystal, you're a natural.
68  Crystal  Someone I knew loved this hour best of all. He used to say the sea never tells a lie at sunset.
69  end
