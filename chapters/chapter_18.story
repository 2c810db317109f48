-- Chapter 18: Crystal is gone. A search of the shore, a dream at the window, the last breakfast, and the walk back into the woods to the place where her house stood.
chapter 18
title "   Where the House Stood"
music bgm_beautiful_mystery

0   Isaac    [backdrop 25] Crystal! Crystal! Nothing. We've been shouting for an hour, the tide's coming in, and there isn't even a footprint where she stood.
1   story    You search the shore in the beam of Sophia's torch for longer than anyone will admit, calling her name up and down the sand until it stops sounding like a name.
2   Chandra  She can't just be gone. People don't just... okay, apparently people do. Ghost people do. I hate that I just said ghost people.
3   Chris    The key's gone too. I've been over every inch of that circle: shells, sand, one very offended crab, and nothing green at all.
4   Lily     I don't think she's lost, Chris. I think she's found. If anyone's lost, it's us, out here in the dark.
5   Cory     Lily's right. Come on, everyone, home. She said her goodbyes. She wouldn't want us out here all night, shouting at the sea.
6   story    [music bgm_calm_night] [backdrop 21] Number nine is warm and hushed after the shore. You all sit in a sandy heap on the sofas, not ready to be apart yet.
7   Sophia   {name}, you're shivering. Here, have my hoodie. No, don't argue. You gave a pirate's key away tonight. You get the hoodie.
8   Chandra  Bed, everyone. If anything else supernatural wants us tonight, it can book an appointment through Sophia's folder.
9   story    [backdrop 19] Moonlight lies in silver bars across the floor. You lie down in Sophia's hoodie, sure you'll never sleep, and fall asleep at once.
10  story    In the dream the sea sounds very close, and Crystal sits on your windowsill in her ivory gown, swinging one bare foot, like a guest who knocked politely first.
11  Crystal  Don't be frightened, dear one. I have only come to say what there was no time to say on the shore. Thank you. With all my heart, thank you.
12  Crystal  Come to my house in the morning, you and your friends. I have left something there for you, and this time it is mine to give.
13  story    She smiles. A breeze comes in off the sea, and when it drops the sill is empty, and the room smells faintly of salt and green leaves.
14  Chris    [music bgm_possible] [backdrop 21] Morning, everyone! Last breakfast on the island, and I made it myself. It's toast. Most of it isn't burnt.
15  Cory     I supervised. The burnt ones are Chris's; those are the rules of my kitchen. And this counter is still a bar until the minute we check out.
16  Sophia   Check-out is at five, the ship sails at half past six, and my suitcase has been packed since yesterday. That leaves us the whole day.
17  player   I dreamt about Crystal. I'll tell you all of it on the way, but the short version is that she wants us at her house this morning.
18  Lily     Was she happy? In your dream. I'd like to know that before anything else.
19  player   Happier than I've ever seen anyone. Like someone who's finally been let off a very long wait.
20  Isaac    Then we go. When a ghost sends you an invitation, you don't leave it on read. I do wonder, though: can a house still be there when its owner isn't?
21  Chandra  Babe, it's ten in the morning. No philosophy before coffee. But yes. We're going. Obviously we're going.
22  Sophia   We sheltered in that house through a whole storm. It was enormous. It can't be that hard to find again in daylight.
23  Chris    I remember the way perfectly. Left at the first of the forty fig trees, then right at, let me think, any of the other thirty-nine.
24  Chandra  {name}, you're navigating. I'm bringing my map for luck, but you've got the best sense of direction of all of us, and Chris thinks every tree is a fig.
25  Chris    Most trees are fig trees, if you believe in yourself.
26  Cory     I'm coming too. The ankle's perfect, thanks to her. I missed the temple, and I'm not missing the end of the story as well.
27  Lily     Bring water. And snacks. If I'm going to look for a ghost's house, I'm not doing it hungry.
28  Sophia   Already packed: water, snacks, plasters, bug spray and the good sunscreen. My emergency bag has never had such a meaningful holiday.
29  story    Over the last of the toast the talk turns, as it was always going to, back to the night before and the woman who isn't there any more.
30  Chandra  I keep thinking about that clock in her house, both hands straight up. I bet it stopped the night he didn't come, and she never let anyone wind it.
31  Isaac    And the lady in red in the portrait. Families keep their faces, she said. I don't think it was family at all. I think it was her, painted for him.
32  Lily     He wore a red coat, so she wore red for him. Sorry. I'm allowed one romantic thought a year, and that was it.
33  Cory     I wrote the new Crystal down last night, on the back of a receipt. Less honey, like she asked. Mark three, and the best one yet.
34  Lily     Put her story on the back of the menu, too. That's two soft thoughts in one morning. I'm done until next year.
35  Sophia   Shoes, hats, water, everybody. We leave in five. Not artistic minutes, Chris. Real ones.
36  Chris    [music bgm_possible_tropical] [backdrop 18] Look at me! First one out of the door! Somebody write down the date, because this will never happen again.
37  story    Outside, the late morning is bright and blameless, the sea flat and turquoise, and last night feels like something that happened to somebody else.
38  Sophia   Look how normal it all is. Somebody's umbrella, somebody's sandcastle, a crab minding its own business. Nothing on this beach saw a pirate last night.
39  Chandra  Should we tell the crab? I really want to tell the crab. Excuse me, sir, lovely claws, but a pirate ghost and his sweetheart would like a word.
40  story    [backdrop 22] You cut up through the resort lanes, past the painted doors and the bougainvillea, toward the low stone wall where the jungle begins.
41  Sophia   {name}, wait. Look at our photo from the temple steps, the one Chris posted without looking. Look at the edge, where Crystal was standing.
42  story    You take her phone. Six friends grin out of it, dusty and scratched, and at the edge of the frame, where Crystal stood, there is only sunlight on stone.
43  story    [followers] Then, because Crystal would have liked it, you take one more: the whole gang in a row along the top of the wall, arms round each other. Posted to Glimpse.
44  story    [backdrop 26] The jungle swallows the morning. Chandra leads with her map open, "following my own X, for luck", past the huge twisted tree, the clearing and the vines.
45  Cory     I know this bit. This is where I went over on my ankle, and she knelt in the mud with her roots like it was nothing. The house was just through there.
46  story    You push through the vines together. On the other side is a clearing full of ferns and sunlight and birdsong. And no house at all.
47  Chris    No. No, no. It was here. I sat in a chair here. There was a clock, and a portrait, and tea, and a roof, which was the main thing.
48  story    Where the mansion stood there are only old foundations: a square of grey stones furred with moss, a broken step, and a chimney stack wound in vines.
49  Isaac    Look at the roots growing through those stones. Nobody has lived here for a very, very long time. Centuries, maybe.
50  Sophia   We drank tea here. In a storm. I remember the cup; it had a chipped gold rim. I am not imagining a cup.
51  Lily     Nobody's imagining anything, Sophia. She let us in because she wanted to. She just doesn't need a house any more.
52  player   Crystal left something here for us. Spread out, everyone. Whatever it is, it's waiting.
53  story    You step carefully through the ferns and over the mossy stones: past where the hall was, where the candles burned, where the clock stood not ticking.
54  Chris    Here? No. Here? Also no. Four beetles, a very old spoon, and, Cory, is this your flip-flop? Standing on the broken step, like it was waiting for you.
55  Chandra  Everyone. Everyone! Stop looking at spoons and get over here, right now, all of you. You need to see what I just found.
56  end
