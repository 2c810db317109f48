-- Chapter 11: the day after the woods. A photo by the pool, a plan for the temple on the hill, Sophia and Chandra fall out over the woods, a beach-ball game, and back into the trees, where the woman is chanting again and a storm falls out of a clear sky.
-- Frame 10 has two blocks: the caption reply, or Sophia's line with the follower gain if a tap comes first. Frame 11 follows either.
chapter 11
title " Back Into the Woods"
music bgm_possible_tropical

0   story    [backdrop 20] Half past ten at the Palmetto Bay pool: loungers in tidy rows, a red life ring turning slowly on its own, and water so still and blue it looks freshly poured.
1   Cory     Second breakfast, served poolside by the bar at number nine. Mango, pineapple, a squeeze of lime, and not one drop of rum before noon. I have principles.
2   Lily     He has one principle, and it's a small one. It runs out at lunchtime, and then it goes and lies down in a hammock.
3   Isaac    We've been awake for three hours, and nobody has said one word about last night. That's a very loud kind of silence.
4   Sophia   It's called keeping to the rule, Isaac. Nobody mentions it until lunch. Sun. Juice. A pool. Nobody chanting at anybody.
5   Chandra  Nobody chanting yet. The day is young, and lunch is coming whether you like it or not. I'm only saying.
6   story    Seven glasses of Cory's juice glow orange along the edge of the pool, the sea sparkles beyond the palms, and your phone is already in your hand.
7   Chris    Go on, detective, take it. Proof for everyone back home that we're having a relaxing holiday and not running away from witches.
8   player   Glasses up, everybody! Sophia, you too. Lily, pretend for one second that you approve of the juice. Perfect. Got it.
9   story    [choice] Seven glasses raised against the blue, Chandra mid-blink as ever. Now it needs a caption, and six friends are reading over your shoulder.
      A  Let's show off the island       => popularity +1 "popularity +1"
      B  Dear Westbrook: not coming back
10  reply story
      A  You type "Day two on Isla Rubra: one pool, zero alarms, six people I'd follow anywhere." Chris reads it aloud twice, pretending not to be touched.
      B  You type "Dear Westbrook: the library can keep my seat. I'm not coming back." Sophia gasps at the screen like you've just dropped out by text.
10  Sophia   [followers] Ooh, that's a good one. Go on, send it! Look, the hearts are pouring in already. Nothing does better on Glimpse than a pool before lunch.
11  Chandra  Great. Now phones down, everyone, before Isaac asks us what a photo really is.
12  Isaac    I wasn't going to. I was going to a little. Is it still a holiday if you spend it proving you're on one?
13  story    [backdrop 18] By eleven you've all moved down to the beach, where the sand is warm enough to keep you walking on your heels and the sea lies flat as glass.
14  Sophia   Towels down, umbrellas up, and then a meeting. Yes, Chris, a meeting. On a beach. Holidays need plans too.
15  Chris    There's a meeting? I thought we came all this way to be horizontal.
16  story    Sophia unfolds a leaflet from the resort lobby. On the front, grey ruins crown a green hill, and over them, in curly gold letters, "The Old Temple Trail".
17  Isaac    The ruins we saw from the ship. Sophia, I could kiss you. I won't. Chandra is watching me very closely.
18  Chandra  I'm always watching, babe. Is there treasure up there? Flip it over, Sophia. Check the back for an X.
19  Sophia   No X. A three-hour trail to the summit, graded "moderate". I'm reading "moderate" as "bring snacks". Lots of snacks.
20  Lily     Three hours uphill in this heat. I'm in, but I'm carrying my book and nobody else's water.
21  Cory     I'll carry the water. And a little something for the top. A climb like that deserves a toast.
22  Sophia   Tomorrow morning, then, before the heat. The trail starts at the top of the village. I'll put the times in the group chat.
23  Chris    Too late, everyone. She's already made a spreadsheet, and it has a tab called "Temple".
24  Sophia   Two tabs, Chris. "Temple" and "Temple, if it rains". One of us has to think ahead, and it's never going to be you.
25  Isaac    A temple on a pirate's island. The old islanders were here long before Robert the Red. I wonder what they made of him.
26  player   Probably what everyone else made of him. Nothing good, and a lot of stories afterwards.
27  Chandra  Speaking of stories. The woods. This afternoon. We agreed over breakfast, and I'm holding every single one of you to breakfast.
28  Sophia   We agreed to maybe. I said maybe, with conditions. Daylight, ten minutes on my timer, and one single glow means we leave.
29  Lily     That's three conditions, Sophia. You're negotiating with a forest.
30  Chandra  You can't put a timer on everything that scares you, Sophia. Some things you have to walk right up to and look at until they stop.
31  Cory     If that green stuff was some kind of liqueur, I want the recipe. That's my whole position. I'm staying out of the rest of this.
32  story    Sophia goes quiet and very busy with her sunscreen. Down the beach four students bat a huge striped ball over a sagging net, shrieking whenever it drifts out to sea.
33  Chris    Anything to change the subject. Look, that's a game with our names on it, and there are only four of them. We'd crush them.
34  Sophia   {name}, are you playing, or are you staying here with Lily and me for some very important doing nothing?
35  story    [choice] Chris is already jogging backwards toward the net, waving both arms at you, and your towel has never looked softer. What'll it be?
      A  Beach ball. Let's crush them  => popularity +1 "popularity +1"
      B  I'm staying right here
36  reply player
      A  Wait for me, Chris! Nobody beats me at beach ball. Nobody's ever tried, to be fair, but still.
      B  I'm staying right here. My only goals today are warm, horizontal and completely useless.
37  Sophia
      A  Go, go! I'll keep score. Impartially. Mostly. If Chris cheats, it's going in the notes.
      B  Good choice. I brought grapes, three kinds of sunscreen and no plans at all for the next hour. Grape?
38  story
      A  Glorious chaos. Isaac catches the ball and forgets to throw it back. Chandra invents a rule about headers, and Sophia, keeping score, rules against her every time.
      B  Lily turns her pages. Sophia passes you grapes one by one and says, to nobody, that she isn't scared of the woods, only of being the one who's scared.
39  story
      A  You win by two, or lose by one, depending on who's asked. Chandra calls the scorer biased. Sophia underlines the score twice and says nothing at all.
      B  Somewhere between one wave and the next you doze off, and wake to Chris far down the beach, loudly disputing a point he's sure he won.
40  Chris    We won. Mostly. The score is a matter of opinion, and my opinion is that we won, gloriously.
41  Lily     Welcome back, Chris. You've got sand in both eyebrows. It's a look. Not a good one, but a look.
42  Chandra  Lunch, then the woods. And no more maybes, Sophia. Your maybe comes with a timer, three conditions and a little laminated cover.
43  Sophia   Don't make fun of the things that keep me standing, Chandra. The timer is how I get into those woods at all. I'm coming. Just don't laugh at how.
44  story    Lunch is fat fish sandwiches from a stall on the seafront. Sophia and Chandra eat them at opposite ends of the bench, and nobody else knows where to look.
45  Cory     One last swim before the haunted forest? Out to that buoy and back, loser carries the water. Sophia, Chandra, be cross in the sea. It's bigger.
46  story    [backdrop 17] From the buoy the island lies spread out: port, painted village, green hills, a few small white clouds too lazy to move. Sophia and Chandra cling to opposite sides of it, each ignoring the other like a passing fish.
47  Cory     [backdrop 26] For the record, I lost that race to a crab, and I'm carrying the water under protest. So. These are the woods. By day they're almost pretty.
48  story    At half past two the jungle is every shade of green at once: ferns taller than Chris, vines hanging like ship's ropes, sunlight slanting down in long gold shafts.
49  Sophia   Timer's on. Ten minutes. When it beeps, we turn around, glowing or not glowing. Chandra, that means you too.
50  player   Stay close to me, Sophia. Two squeezes and we're out of here, no questions asked. I promise.
51  Chandra  This is it. I know that huge twisted tree. I saw it all night with my eyes shut. The clearing's just past it.
52  story    Then the birds fall silent. In the hush you hear it, faint and low between the trees: a woman's voice, chanting, the same strange song as last night.
53  Lily     She's here. In broad daylight. Why is that somehow worse?
54  story    Through the ferns you see her, alone in the clearing, barefoot on the moss as she was last night, her hands held open to the trees.
55  Crystal  Wind out of the west, carry my word across the water. Sea that keeps what is mine, give it back to me.
56  story    A cold gust turns every leaf pale side up. The sun still slants through the trees, but thunder walks slowly across the hill, and the first drops fall shining through the light.
57  Chris    There isn't a storm cloud up there. Not one. So why is it thundering, and why is it raining on me in the sun? Somebody change this morning's caption.
58  end
