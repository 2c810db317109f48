-- Chapter 2: aboard the MS Coral Dawn. The sail-away photo, the cabins on deck four, goodnight to Sophia, a film, and a knock at three in the morning.
chapter 2
title " All Aboard"
music bgm_possible_tropical

0   story    [backdrop 13] Half past three on the MS Coral Dawn: gleaming white decks, a pool the colour of mouthwash, and Marlow Harbor still close enough to wave at.
1   Chandra  We're on a cruise ship. With a pool, and a buffet, and towels folded into animals. Dining hall, we're done. I've met a buffet.
2   Isaac    Strange, isn't it? A floating town. Two thousand people who all agree, for three days, to pretend the sea isn't there underneath them.
3   Chris    Deep thoughts already, Isaac? We've been on board for ten minutes. Pace yourself, man. There's a waterslide.
4   Cory     There's also a cocktail bar shaped like a pineapple up on deck nine. I've seen it. It's seen me. We have an understanding.
5   Sophia   Slides and pineapples later! Everybody to the rail first. I want a sail-away photo while the harbour is still in the background.
6   story    The ship's horn booms so deep you feel it in your ribs, and the gap between the hull and the quay widens into a strip of glittering green water.
7   player   We're moving. We're really moving. Goodbye, midterms. Goodbye, vending machine that ate all my coins.
8   Chandra  Goodbye, statistics! Goodbye, eight a.m. lectures! I hope you all miss me terribly, because I won't miss you at all!
9   Chris    Photo, people. Tall ones at the back, that's me. Short ones at the front, that's Chandra. And Isaac, try to look like you're not thinking.
10  story    [followers] Seven of you squeezed along the rail, hair whipping in the wind, the harbour small and glittering behind you. Posted, tagged, and already liked on Glimpse.
11  Cory     Beautiful. Now, can we please find the cabins before my cool box and I both melt into this deck?
12  story    [backdrop 12] [music bgm_calm_night once] Your cabin on deck four is snug and spotless: two narrow beds, two wall lamps, a life ring you hope is decorative, and a porthole behind a navy blind stitched with a star.
13  Sophia   Cabin plan. Chandra and Isaac, obviously. Chris with Cory. Lily with me, across the corridor, so she's never on her own at three in the morning. And you...
14  Cory     Get a whole twin cabin to yourself, because you lost to me at rock-paper-scissors. Fair and square. Enjoy the spare bed.
15  player   Best prize I've ever lost. That spare bed is going to be my wardrobe, my desk and my snack shelf.
16  Chris    Cory, come on. Our cabin has a balcony the size of a postage stamp, and I want to stand on it dramatically before the sun goes down.
17  Chandra  Isaac and I are off to find the dessert buffet. Don't wait up. We're going to eat our way through every cake on this ship.
18  Isaac    Every cake on the ship? That isn't a plan, Chandra. That's a pilgrimage.
19  story    The evening goes in pizza slices and a sunset nobody photographs properly. Twice you catch Sophia patting her bag for something, then frowning, as if she can't remember what.
20  story    It's nearly midnight when you and Sophia wander back down the corridor, giddy and sleepy, the carpet swaying gently under your feet.
21  Sophia   Day one, done. Everything went to plan, which never happens. So now I'm lying awake in advance, waiting for the bit that goes wrong.
22  player   Nothing's going to go wrong. You planned every minute of it, remember? Even the pizza had its own row on the spreadsheet.
23  story    [choice] At her door Sophia turns with her key card in her hand and hesitates. There's one more thing on her face, and she hasn't decided whether to say it.
      A  Sleep well, best friend          => sophia_friend +1 "Sophia Friend +1"
      B  You look really lovely tonight   => sophia_love +1 "Sophia Love +1"
24  reply player
      A  Sleep well, Sophia. And thank you for all of this. Best friend I've ever had, and by far the best itinerary.
      B  Before you go in: you look really lovely tonight. I've wanted to tell you that ever since the harbour.
25  Sophia
      A  Best friend ever, and don't you forget it. Goodnight! Breakfast is at eight, and yes, I've set three alarms.
      B  I... oh. Oh! Thank you. You can't just say things like that in a corridor! Now I'm going to be awake all night.
26  story
      A  She hugs you, quick and tight, and the door clicks shut behind her. Through it you hear her whisper goodnight to a sleepy Lily.
      B  She turns pink from her collar to her ears, fumbles the key card twice, and finally slips inside with a very small, very happy squeak.
27  story    In your cabin the lamp is the only light, the sea is a quiet hush behind the blind, and your head is still full of wind, sunset and pizza.
28  player   Tiny cabin, huge day, zero chance of sleep. Let's see what this little screen has to offer.
29  story    You kick off your shoes and climb onto your bed with the remote and the last, slightly cold slice of pizza.
30  story    [choice] The ship's film channel offers three films tonight, each with a wildly dramatic poster. Which one do you put on?
      A  The pirate one, obviously
      B  The cheesy romcom, please
      C  Whales. I need calm whales
31  reply story
      A  Cannons, storms and a captain with a scar and a treasure map. It's gloriously silly, and you cheer quietly every time a mast comes down.
      B  Two rival florists fall in love over one very tall wedding cake. You guess the ending in ten minutes and enjoy every second anyway.
      C  Whales sing to each other across a whole dark ocean, and the narrator's deep, slow voice is the most soothing thing you've ever heard.
32  story    Somewhere near the end your eyes close. The credits roll on without you, and the ship rocks you gently down into sleep.
33  story    Hours later you surface. The screen is dark, the reading lamp is still on, and the clock by the bed says ten past three.
34  story    Something woke you. The engines hum far below, a pipe ticks in the wall, and behind the blind the dark sea slides past, one wall's width from your pillow.
35  player   Hello? Great. Now I'm talking to an empty cabin. Perfectly normal behaviour for three in the morning.
36  story    You roll over with the film's last scene still playing behind your eyes, pull the blanket up to your chin, and you're almost asleep again when you hear it.
37  story    [sound sfx_thud] A dull knock on your door. Then another, softer, from someone who isn't sure they should be knocking at all.
38  story    You stumble across the cabin and open the door. Sophia stands in the corridor in pyjamas, a huge hoodie and one sock, her arms wrapped tight around herself.
39  Sophia   Sorry. I'm so sorry, I know it's the middle of the night. I had a nightmare, and I didn't want to wake Lily, and I didn't know where else to go.
40  player   Hey. Never apologise for this. Come in, sit down, and breathe with me, okay? In for four, out for four.
41  Sophia   It was so dark. Black water everywhere, and I couldn't find any of you. Someone kept calling out a name, over and over, and it wasn't mine.
42  story    She perches on the spare bed among your snacks, shivering, and feels in her hoodie pocket for the little pill case she always carries. Then the other pocket. Then both again.
43  Sophia   My pills. I take one when it gets like this. The case is on the bathroom shelf back in Hadley Hall. I can see it. Right next to my toothbrush.
44  Sophia   I checked that packing list fifty times. Every single thing on it, except the one that matters. Some planner I am.
45  player   You planned two weeks for seven people and forgot one thing. That isn't failing, that's being human. We'll handle it together.
46  Sophia   Can I stay here tonight? On the spare bed, with the little light on. And tell me how your film ends. Make it boring.
47  story    You slept through the end, so you invent a dull one. Once she's asleep, slow, light steps come down the corridor, a soft drag behind each. They stop at your door, wait, and go on.
48  end
