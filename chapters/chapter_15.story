-- Chapter 15: the morning after the party. A photo from last night, breakfast without Cory, Crystal at the pool, the trail or her shortcut, and the temple on the hill.
chapter 15
title " The Temple on the Hill"
music bgm_calm_night

0   story    [backdrop 19] Seven o'clock, and already warm. Gold bars of sunlight lie across the floor through the shutters, and your phone is buzzing itself toward the edge of the bedside table.
1   player   Temple day. Five more minutes of pillow, and then I'm a fearless explorer.
2   story    The group chat holds forty new messages, most of them Sophia's, and under them last night's photos wait in a glowing row: fire, fairy lights, Chris mid-dance, Chandra mid-blink.
3   story    You scroll through them twice before it sinks in: Crystal isn't in a single one. Every time a phone came out, she was somehow just outside the frame.
4   player   [followers] This one, then. All of us under the fairy lights, mid-laugh. I'm posting it before Sophia can make me pick a more flattering one.
5   story    {followers} followers on Glimpse, and the hearts keep coming. Somewhere back at Westbrook, a lot of people are very jealous of a bonfire.
6   Sophia   Knock knock! Trail day! Shoes, hats, water and breakfast in ten minutes. I've made the sandwiches, and yes, they're labelled.
7   player   Coming! Save me a coffee, and guard my sandwich from Chris. He's been reading the labels like a menu.
8   Isaac    [backdrop 21] Morning. Chandra's in the shower, so I'm eating her toast before she can claim it. It isn't theft. It's love with good timing.
9   Chandra  I heard that! Touch one more slice and I'll tell everyone what you sing in the shower, babe!
10  Lily     Cory's staying here with his foot up. Crystal's roots did most of the mending, he says, and three hours of hill would undo all of it.
11  Chris    He's promised a drink for when we get back, named after whoever survives. I'd make a great drink. Strong, a bit sweet, always late.
12  Sophia   Out of the door at eight, up through the village to the trailhead. Three hours up, lunch at the top, and home before the worst of the heat.
13  Isaac    And Crystal? She said she'd find us. I'm starting to think she always knows where we are.
14  story    [music bgm_possible_tropical] [backdrop 20] At eight the open lobby is cool and bright under its wooden roof, the brass bell on the desk shining. Out by the pool Crystal sits on the edge, trailing her bare feet in the water.
15  Crystal  Good morning! Your pool is a marvel. Water so blue, and not a single fish in it. I've been waiting for one to come up and explain itself.
16  story    At the desk the clerk looks up from her ledger, sees Crystal by the pool, and lays down her pen, slowly, like someone watching a portrait climb out of its frame.
17  Sophia   Morning, Crystal! Here's the plan: the Old Temple Trail. Signposts the whole way, a rope rail on the steep bits, three hours to the top.
18  Crystal  Three hours? On the road the visitors use, round and round the hill like goats? There's a far quicker way, straight through the woods from the end of your lanes.
19  Chandra  A secret shortcut? Through the jungle? With the mysterious woman who sets the air on fire? I'm voting yes with both hands and one foot.
20  Sophia   The trail also has a little café halfway up. With chairs. Crystal's way has trees, and I've met the things that live in those trees.
21  Isaac    Trees were getting people up hills a long time before anybody invented signposts.
22  Lily     How long does your way take, Crystal? In minutes, please. Not in woods time.
23  Crystal  Less than an hour, if nobody stops to admire the orchids. Somebody always stops to admire the orchids.
24  Sophia   One hour instead of three. That's annoyingly persuasive. But I know where the trail goes, and I have no idea where the trees go.
25  Chris    Deadlock. {name}, you're the tiebreaker: signposts and a café, or the secret jungle way with our new friend. Choose wisely, detective.
26  story    [choice] Sophia holds her map to her chest, Crystal waits with her hands folded, and everyone else is looking at you. Which way up the hill?
      A  Sophia's trail. Signposts!
      B  Crystal's way. Lead on
27  reply player
      A  The trail. Sophia planned it, it has signposts and a café, and I'm only human. Sorry, Crystal.
      B  Crystal's way. If anyone knows these woods, it's her. And now I really want to see those orchids.
28  Chris
      A  The trail it is. Three hours of hill. If I collapse at the café, leave me there with a pastry and go on without me.
      B  The shortcut! Finally, an adventure with fewer steps in it. Sophia, put the map away. You can laminate the jungle later.
29  Crystal
      A  Then the long road it is, and gladly. I'll walk it with you, and show you which stones are older than the rest.
      B  Then follow me, all of you, and keep close. The woods are kind to those who walk beside me.
30  story    [backdrop 17] Out on the bay a fisherman idling by the buoy glances up at the hill. From his boat the island is a postcard, and somewhere on it seven small figures are climbing.
31  story    Behind you the last roofs and washing lines drop away, the chatter thins to puffing, and the path tips steeply up into the trees.
32  story    [backdrop 26] Under the trees the air turns green and heavy: ferns as high as your shoulders, vines as thick as your arm, and somewhere above you a bird that sounds like it's laughing at you.
33  Chandra  Crystal's barefoot. Barefoot! In a jungle! Crystal, how are your feet not in pieces? Mine are in pieces, and I'm wearing trainers.
34  Crystal
      A  My feet have known these hills a long time. The one I walked with never took the visitors' road, though. He had his own way up.
      B  My feet know this path. It was his way up the hill. He walked me up it once, in daylight, so that I would always know where he had gone.
35  story    [backdrop 29] Then the trees fall away, and there it is: a great stepped pyramid of grey stone, vines trailing from every terrace, and a dark doorway at the very top.
36  Isaac    Someone carried every one of these stones up through that jungle. I said I wanted to know why. Now I want to know so badly it hurts.
37  Lily
      A  Three hours, one café, two of Chris's pastries, and sweat in places I didn't know could sweat. And it's beautiful. I hate how beautiful it is.
      B  Fifty minutes, and that's counting Isaac stopping for every single orchid. The leaflet said three hours. Crystal, you should be selling maps on the quay.
38  Crystal
      A  You walked every step of the long road and never once turned back. I think the temple likes that in a person.
      B  Nobody sells maps of my way, Lily. That's rather the point of it.
39  Sophia   Food! Everyone into the shade. Yellow labels are cheese, pink are ham, and the one in foil is Chris's, because he's fussy.
40  Chris    Photo first, food second. Everybody on the steps! Crystal, come on, you too. You got us here.
41  story    [popularity +1] [followers] Crystal only laughs and takes the phone instead. Six of you on the sunlit steps, the temple towering behind, and one bar of signal: it's on Glimpse.
42  Chandra  She takes better photos than any of us. Twice now she's held the phone, and twice I haven't blinked. That's a first in the whole history of Glimpse.
43  story    Lunch, or whatever meal this is, is sandwiches on the warm bottom step, ants and all. Crystal eats nothing. She sits a little apart, looking up at the doorway.
44  player   Crystal? You've gone very quiet. Is it up there? The thing you told me about last night, by the water?
45  Crystal  It's up there. I can feel it, the way you feel the sea before you see it. But I could never go in alone.
46  Sophia   Sorry, why not? What's in there? Please say bats. I can handle bats. Bats are just mice with ambition.
47  Crystal  I couldn't tell you what's in there now, Sophia. The door has always been closed to me. Perhaps, with friends, it will open.
48  story    Halfway up the steps the insects stop. Not one ant, not one lizard crosses the line where the temple's shadow begins.
49  player   Then we go in together, and there's one rule. Nobody touches anything, and nobody pockets anything. Not a stone, not a souvenir. Agreed?
50  story    Chandra lights a menthol "for the nerves, which I don't have", Isaac very kindly pretends not to notice, and Crystal watches the smoke drift up the steps with great interest.
51  Isaac    Look at the steps. They're worn hollow in the middle. Hundreds of years of feet, all going up to that door, and none of them in a hurry.
52  Lily     Or all of them in a hurry, and none of them coming back down. Sorry. That's my gran's sense of humour. It comes out in temples.
53  story    You climb the last flight together, Chandra counting the steps out loud until she loses count somewhere in the nineties, and the air grows cooler with every one.
54  story    [music bgm_beautiful_mystery] [backdrop 28] Up close the doorway is far bigger than it looked from below. Stone faces with green eyes flank it under a hard blue sky, and the sunlight stops dead at the threshold.
55  Crystal  Stone of the old ones, I have come again, and not alone this time. Open to the living, and let me follow them in.
56  story    A cold breath sighs out of the doorway, smelling of smoke and deep earth. Far inside, torches flare one after another, and somewhere below, stone grinds on stone.
57  end
