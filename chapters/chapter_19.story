-- Chapter 19: the key where the house stood, one last afternoon (the beach or the Driftwood), packing, check-out with the clerk, and the ship home at sunset.
-- Frame 11 has two blocks: the player's reply, or Sophia's line if a tap comes first. Frame 12 follows either.
chapter 19
title "What Is Given"
music bgm_possible_tropical

0   Chandra  [backdrop 26] It's the key. The jade key. It's just lying here on the stones where her table stood, as if somebody put it down and stepped out for a minute.
1   story    Late-morning sun falls through the ferns onto a flat grey stone, and there it lies, clean and bright, without one speck of moss or dew on it.
2   Isaac    It went with her last night. I watched it fade in her hand. And now here it is on her doorstep, like a note left out for the postman.
3   Chris    Nobody touch it. The last time somebody picked that thing up, we ended up at a séance with a pirate.
4   Chandra  Finders keepers? ...No. Don't give me that look. I know: never yours, pay the price, the spooky lady on the ship. I was listening.
5   player   It's different this time. Crystal meant us to find it. Last time I only carried it for her. This time it's a gift.
6   story    You pick it up. It's warm, as if a hand has only just let go of it, and for a moment you could swear someone laughs, softly, just behind you.
7   Lily     Then keep it. For her. Somebody ought to carry her name around, now that we're the ones who know it.
8   Cory     And somebody ought to remember she liked her drinks not too sweet. That part's my job.
9   Sophia   {name}, it's nearly noon, and the resort wants us out by four. I left this afternoon blank on purpose, so you choose.
10  story    [choice] Six friends look at you, and the whole island seems to wait as well. Where do you spend your last afternoon?
      A  One last swim at the beach
      B  Lunch at the Driftwood
11  reply player
      A  The beach. I want one more swim in that ridiculous blue water before real life starts again.
      B  The Driftwood. One last plate of grilled fish, one last sunset-coloured drink, all of us round one table.
11  Sophia   Perfect. Decided, and I didn't even need a spreadsheet. Back through the woods, everyone. Our last afternoon starts now.
12  story    You pick your way back down through the ferns toward the sea, the jade key warm in your pocket and the birds loud in the trees behind you.
13  if A  story    [backdrop 18] The beach is all white-hot sand and water as clear as glass. You drop your towels and run straight in, and the first wave knocks the sadness right out of you.
14  if A  story    Chris finally tries his backflip off the end of the pier. He lands flat on his back with a smack that makes a whole family of tourists applaud.
15  if A  Lily     Ten out of ten for courage, Chris. Two for the backflip. My gran would have given you a three, but she always marked generously.
16  if A  Chandra  I keep looking at the woods. Like she might walk out of the trees any second in that pale dress and tell us we're all doing the sea wrong.
17  if A  story    Cory wades out with his cool box held over his head and pours a round of Crystals into paper cups, a sprig of mint at the bottom of each like a tiny green flame.
18  if A  story    You float on your back with the whole sky above you and the green hills all around, and try to learn the shape of the island by heart.
19  if A  player   I'm keeping this one. This exact minute: the water, the sky, and all of you shouting at Chris to do it again.
20  if A  Isaac    Question for the wrong moment: do places remember people? I think this beach will remember us. Mostly the part Chris landed on.
21  if A  story    [followers] Sophia herds everyone up the sand for one last group photo: seven of you, dripping and sunburnt, the sea blazing behind. Click. Posted to Glimpse.
22  if A  Sophia   Look at this! {followers} followers on Glimpse, and all of them are about to see Chris's sunburn.
23  if A  story    The sun swings west faster than it has all holiday, and one by one you trudge back up the beach to pack.
13  if B  story    [backdrop 23] The Driftwood's deck is warm under your feet, the grill already smoking, the string lights swaying in the sea breeze. You take your old table by the rail.
14  if B  story    Cory disappears behind the bar "to help", and this time the bartender lets him. Ten minutes later a tray of tall dark drinks arrives, a sprig of green in each.
15  if B  Lily     The Crystal. Dark, cold and not too sweet. ...I'm drinking it, Cory. Stop smiling like that, you'll curdle it.
16  if B  Chandra  To Crystal! Who pulled Chris out from under an arrow, mended Cory's ankle, and told us all her perfectly nice tea was poisoned.
17  if B  story    Glasses clink all along the table. Out past the rail the sea glitters, and for a while the whole table is quiet in the best way.
18  if B  story    The grilled fish arrives on wooden boards with lime and chilli. Chris eats his, takes his bite of yours as the rule demands, then half of Sophia's, and claims he was only checking for bones.
19  if B  player   I'm going to miss this place. The food, the sea, the string lights... and one very kind ghost.
20  if B  Isaac    Question for the wrong moment: is a holiday over when you leave, or only when you stop telling stories about it?
21  if B  story    [followers] Sophia lines everyone up along the rail for one last group photo: seven of you, seven glasses raised, the sea behind. Click. Posted to Glimpse.
22  if B  Sophia   The Driftwood just shared it! You're on {followers} followers on Glimpse now. We came here for a holiday, and we're going home famous.
23  if B  story    Lunch stretches into the slow end of the afternoon, until Sophia taps her watch and you all groan up from the table to go and pack.
24  story    [backdrop 19] Back at number nine your room looks like a small shipwreck: clothes, shells, sand in everything, and a suitcase with no intention of closing.
25  story    You set the jade key on the bedside table, beside the brass house key on its tag of sea glass. Two green keys. Only one of them is going back to the desk.
26  Sophia   Knock knock. Yes, I'm saying it instead of knocking. It's tradition now. How's the suitcase doing? ...Oh. Oh, no.
27  if sophia_love = 0  Sophia  This was the best holiday of my life, and I spent half of it scared. Thank you for staying close the whole way. Best friend ever, remember?
28  if sophia_love = 0  story   She sits on your suitcase, just as she offered to on the ship, until it gives in and clicks shut, and you both flop back on the bed, laughing about everything from the Toaster onward.
27  if sophia_love > 0  Sophia  I've been brave about a lot of things on this island. Being brave about you was my favourite. Can I stay a while, before everything goes back to normal?
28  if sophia_love > 0  story   She closes the door softly behind her and turns the little lamp down low. The suitcase can wait. Everything else can wait too, for a while.
29  story    Later, with your suitcase finally shut, Sophia goes off to hunt for a missing sandal, humming the whole way.
30  story    Then a knock: two thumps, a pause, and one more. You'd know that knock on any ship, in any dorm, on any island.
31  player   It's open, Chris. Mind the shells. They've got everywhere.
32  if chris_love = 0  Chris   Hey, detective. Just wanted to say it before the ship: best trip of my life, and a lot of that's down to you. Also, have you seen my sunglasses?
33  if chris_love = 0  player  They're on your head, Chris. They've been on your head since breakfast. ...Best trip of mine too.
32  if chris_love > 0  Chris   Hey, you. I've spent this whole trip pretending I'm not the type who gets attached. I'm retiring the act. Have you got an hour for me before the ship?
33  if chris_love > 0  story   He eases the door shut behind him and, for the first time all holiday, doesn't reach for a line. The afternoon turns gold and slow around you both.
34  story    [backdrop 21] By four the living room is a wall of suitcases, and everyone is pretending very hard not to be sad about it.
35  Cory     The bar at number nine is officially closed. The blender is washed, and every recipe of this trip is written on one napkin, which I'm having framed.
36  Lily     Cory. When we're home, ask me to dance. Every week, if you like. I might say yes before you've finished asking.
37  Cory     I... Yes. Okay. I'm asking now, in advance. Lily, would you... She's nodding. She's already nodding! Everybody saw that, right?
38  story    [backdrop 20] A little after four the lobby of the Palmetto Bay is cool and hushed, the fans turning slowly, the pool outside as blue as the day you came.
39  oldwoman  Leaving us already, my dears? And just when the island had grown used to you.
40  story    The clerk is at her desk in her dark shawl, exactly as on your first day. This time, when her eyes meet yours, you aren't frightened at all.
41  Sophia   Hello again! Number nine, checking out. Everything's in the folder: the forms, the receipts, and one slightly sandy treasure map.
42  story    You put the house key down on the desk. The clerk's eyes pass over it and settle on your pocket, where something glows faintly green through the cloth.
43  oldwoman  Ah. So the island has given you something to take home. Stay a moment, child. There's a piece of the old story I never told you.
44  Chandra  A piece you left out? Of the pirate story? You can't leave bits out of a pirate story. Those are always the best bits!
45  oldwoman  Robert the Red had his gold, his temper and his red coat. And he had one thing he loved more than all of them, which he kept secret from the whole world.
46  oldwoman  A young woman of this island, who lived in a fine house in the woods and sat at her window every night, watching for his sails. Her name was Crystal.
47  story    Nobody moves. Sophia's hand finds yours: not one squeeze, not two. She simply holds on.
48  oldwoman  He swore he'd come back to her by morning, but the navy caught him on the beach before sunrise. She waited all her life, and after. The house fell, and the island forgot her name.
49  Isaac    But you didn't forget it. You knew her name the whole time we were here. You just never said.
50  oldwoman  Someone had to keep it, my dear. My grandmother's grandmother kept it, and hers before her. Now you keep it too, and I can set it down.
51  player   Was it you on the ship? On the Starlight deck, the night of the dancing. You said you would only say it once.
52  oldwoman  Once was enough, child. It was never yours, and you did not keep it. You brought it up into the light, and then you let it go.
53  oldwoman  Now it has come back to you, freely given, and what is given may be kept. It will be kind to you, as you were kind to her.
54  Sophia   You were on the ship. You really were. ...Okay. I owe somebody in this lobby a very large apology for "you're tired, that's all".
55  oldwoman  Go home safely, my dears. And on still nights, if you listen, you may hear two voices on the shore now instead of one. They are laughing.
56  story    [backdrop 18] Outside, the seafront blazes in the late sun, and at the quay the MS Coral Dawn towers white above the fishing boats, ready to carry you home.
57  Chris    Did anyone notice she never actually said she was on that ship? Because I noticed. You're rubbing off on me, detective.
58  Lily     She didn't need to say it. The best stories are the ones nobody can prove. Isaac said so at that desk, on our very first day.
59  Isaac    I did say that. I'd like it printed on a T-shirt, please, with my name underneath.
60  story    At the foot of the gangway you all turn for one last look at Isla Rubra: the painted roofs, the dark woods, the grey ruins on the highest hill.
61  Sophia   I'm taking my pills the minute we're home, obviously. But it turns out I'm a lot braver than my pill case thinks.
62  player   You always were. You just needed a haunted island to prove it.
63  Chandra  Also, for the record, I haven't had a single cigarette since last night. Crystal said less smoke, and you don't argue with a ghost.
64  Cory     All aboard! The first round of Crystals is on me, and there are Lily Pads for anyone who'd rather stay green.
65  story    The horn booms out over the harbour, and the water opens between ship and shore, green and glittering, until the island lets you go.
66  story    You find your place at the rail, the seven of you shoulder to shoulder, the jade key cool and smooth in your hand and the island growing small behind you.
67  story    [backdrop 16] The sun goes down over Isla Rubra in gold and rose, and on the far beach, just for a moment, two figures walk together at the water's edge: one in a red coat, one in a pale dress.
68  story    Then the light shifts, and the far beach is empty again under the long gold road of the sunset. In your hand the key glows once, softly green, like a goodbye.
69  story    Thank you for playing The Jade Key: seven friends, one red island, and a love that waited three hundred years. Thank you for seeing it home.
70  end
