-- Chapter 7: the first afternoon in holiday home number nine. A nap, a strange dream, the outing the player picks, and Cory's new drink.
chapter 7
title "Daydream"
music bgm_calm_night

0   story    [backdrop 21] One o'clock at number nine: cream walls, a coral sofa and a blue one, and blue shutters closed against the heat, laying bars of light across the floor.
1   Cory     Dibs on the kitchen. Not to cook in. To build a bar in. This counter was born to hold a blender.
2   Lily     And the hammock is mine. I've already read two pages in it, which legally counts as moving in.
3   Chandra  Isaac and I are taking the room with the balcony. Don't fight me on it. I'll win, and then I'll be smug about it for days.
4   Sophia   Rooms are on my chart, Chandra, and yes, you got the balcony. {name}, you're across the hall from me, like on the ship. In case of pirates.
5   story    [choice] Bags dropped, shoes off, and a long island afternoon ahead of you. How do you want to spend it?
      A  Beach, towel, no thinking
      B  Into the sea, right now
      C  Show me the whole resort
6   reply player
      A  The beach, a towel, and absolutely no thinking. Wake me up when I'm golden.
      B  The sea. It's been staring at me all morning and I'm done pretending I can resist it.
      C  A walk around the resort. I want to know every path and corner of this place before dark.
7   Sophia   Good plan. Just not before three, whatever you do. The sun is brutal right now, and I have read the UV index.
8   Chris    She has read the UV index. Out loud. To me. Twice. Somebody please let this woman have a nap.
9   Isaac    A siesta. The whole island does it. Wise people. They figured out that the meaning of life is lying down when it's hot.
10  Chandra  Very deep, babe. Come and lie down on the balcony and be deep at me.
11  Cory     Nap now, pool at five. I'll have something new for you by then. Something historic.
12  Lily     If it's named after Robert the Red, I'm not drinking it. I'd like to go on not dying strangely.
13  Cory     Noted. The pirate is out. Back to the drawing board, which in my case is a blender.
14  story    The house goes quiet around you: doors clicking shut, the fridge humming to itself, and somebody already snoring behind the balcony door.
15  story    [backdrop 19] Your room is cool and dim, the shutters striping the floor with light, a straw hat waiting on the wicker chair. You lie back on the bed, just for a minute.
16  story    The sea hushes outside. On the bedside table the house key lies in a bar of light on its tag of green sea glass.
17  player   Ten minutes. Then the afternoon. And then I'm going to stop thinking about that clerk.
18  story    The bars of light creep across the floor. Somewhere far away someone is calling a name, and you are much too sleepy to tell whose.
19  story    [music bgm_beautiful_mystery] [backdrop 9] You're back in Hadley Hall, in your old dorm room, and the blossom in the window is falling upward. Under the door, slow and red, comes the sea.
20  Lily     This book has no words in it. I keep reading it anyway, in case they come back.
21  Cory     New drink. It's called Three Hundred Years. It takes that long to finish, and nobody ever has.
22  Chris    [backdrop 11] One of these keys starts the car, and one of them opens the sea. I can't remember which, and the sun won't move.
23  story    The parking lot softens into sand under your feet. Every car is a rowing boat now, and every boat is empty.
24  Chandra  [backdrop 14] Welcome to the Azure. Table for eight, yes? Seven of you and the captain. He's been waiting such a long time.
25  Isaac    [backdrop 9] Does a key know whose hand it's in? I keep asking the doors, and the doors just listen.
26  Chandra  [backdrop 14] Your table's ready. Don't mind the sand on the chairs, or the water on the floor, or the key under your plate.
27  Sophia   [backdrop 0] {name}! {name}, where are you? It's so dark in here, I can't find anyone. Please, help me!
28  Sophia   {name}
29  Sophia   [music bgm_possible_tropical] [backdrop 19] {name}? Hey, it's me. Sorry, the door was open a crack, and you were making the saddest little noise.
30  player   Sophia. You're okay. I mean, bad dream. Everyone was in it, and you were calling for help.
31  Sophia   Look at us, swapping roles. Usually I'm the one with the nightmares. The sun's off the worst of it now, so go. I'll catch up once I've found the good sunscreen.
32  story    You splash cold water on your face until the dream lets go, grab your sunglasses and step out into the bright afternoon.
33  if A  story  [backdrop 18] The sand is hot enough to make you hop. Lily has beaten you to it, under a striped umbrella with a book and a frown of concentration.
34  if A  Lily  Towel there. No, there, where your shadow won't fall on my page. Perfect. You may stay.
35  if A  player  Anything good? You've been on the same page since I sat down.
36  if A  Lily  It's my gran's old copy. She wrote in the margins, little comments, mostly rude ones. I read those more than the book.
37  if A  story  She smiles at something pencilled beside a chapter heading, and for a long while you lie in the heat, listening to the waves and the turning pages.
38  if A  Sophia  Sunscreen inspection! Lily, I brought you a hat and a cold water, and I'll check on you every hour. You, turn around: you're an hour from lobster.
39  if A  Lily  Every hour. She means it, too. Just turn around and let her do it. It's faster than arguing, and I've lost every round since first year.
40  if A  Sophia  Thank you, Lily. Now hold still. And whatever that dream was, it doesn't get to follow you onto this beach.
33  if B  story  [backdrop 18] The water is so clear you can see your toes. Behind you Sophia reaches the edge, dips one foot in and shrieks.
34  if B  player  Sophia! It's warm once you're in, I promise. Mostly. After the first bit.
35  if B  Sophia  I'm getting in at my own pace, which is one centimetre a minute. Don't you dare splash me. I'll put it on the itinerary as a crime.
36  if B  story  Before you can decide whether to splash her anyway, Chris thunders past you both and dives in with a whoop that scatters a flock of gulls.
37  if B  Chris  Come on, you two! Race you to the buoy. Loser buys the first round at Cory's bar, which is free, so everybody wins.
38  if B  Sophia  That is not how bars work, or races, or... oh, forget it. Go! Go, go, go!
39  if B  player  You're both going down! Wait. Is that buoy further away than it looks?
40  if B  story  It is. You reach it last, laughing and spluttering, and the three of you cling to it, bobbing, while Chris calls the buoy a cheat and Sophia crowns herself the winner.
33  if C  story  [backdrop 22] Cobbled paths wind between painted houses toward the village, under bougainvillea so pink it looks switched on. A black cat supervises from a flower box.
34  if C  Chandra  There you are! I escaped the nap. Isaac's asleep and mumbling about Kant. Walk with me before I prank something out of boredom.
35  if C  player  Deal. Show me everything you've found so far, and I'll try not to look impressed.
36  if C  Chandra  A tennis court nobody uses, a gift shop full of pirate mugs, and a gardener who crossed himself when I said "Robert." Fun, right?
37  if C  Sophia  Wait for me! I just followed the sound of Chandra. It isn't hard. She narrates everything.
38  if C  story  Past the last house the path runs out at a low stone wall, and beyond it the jungle begins, dark and thick and humming with insects.
39  if C  player  Huh. So that's where the woods start. It's so quiet in there.
40  if C  Sophia  Quiet is fine. Quiet is great. Quiet can stay on that side of the wall. Let's go and find the pool.
41  story    [backdrop 20] By five the heat has gone soft, and the seven of you gather round the pool, sun-pink, damp at the edges and starving.
42  Cory     Friends, sunbathers and fellow castaways! The bar is open. Behold my masterpiece.
43  story    He lifts a jug of something bright green and fizzing, crowded with mint leaves and thin wheels of lime.
44  Cory     Lime, mint, coconut water and a generous splash of rum. I call it the Lily Pad.
45  Lily     You named a green swamp drink after me. I can't decide whether to be flattered or insulted.
46  Cory     Flattered. It's cool, it's calm, and it's a lot stronger than it looks. Like its namesake.
47  Lily     Flattered, then. Pour me one, quickly, before I work out which half was the insult.
48  Chandra  Oh, that's good. That's dangerously good. Cory, I take back at least half of the things I've said about you.
49  Isaac    It's the same green as the glass tag on our house key. This island keeps being green at us.
50  Chris    One sip and he's already doing philosophy. Somebody cut him off.
51  Sophia   So, how was everybody's afternoon? Full reports, please. Not you, I was there for yours. I'm keeping notes for the scrapbook.
52  player   For the record, mine beat my nap. No more dreams, no more pirates, just the island.
53  Chandra  Speaking of pirates, I bought a map on the quay. Stop making that face. It was five dollars and it's extremely genuine.
54  Isaac    It puts the treasure right here, under the pool. Which would be very convenient for us.
55  Lily     Great. I'll dive for it after dinner. Speaking of which, I'm hungry enough to eat the map.
56  Sophia   Dinner! Yes. Everyone change and meet on the porch in twenty minutes. I mean twenty, Chris. Not your twenty.
57  Chris    My twenty is an artistic twenty. It's always worth the wait.
58  Cory     Bring the jug. Nobody leaves a Lily Pad behind, not while I'm the one who made it.
59  story    The others drift off toward number nine, and the afternoon starts to go gold at its edges. Only Sophia hangs back, waiting for you.
60  story    Beyond the resort wall the hills climb into the woods, and deep among the trees a light flickers green, once, and is gone.
61  player   Sophia, did you see that? Out there, in the trees. Something green, just for a second.
62  Sophia   See what? There's nothing out there but trees. Come on, slowpoke. Since when are you the one who's late for dinner?
63  end
