-- Chapter 19: noon where the house stood: Crystal's chest under Chandra's X, the key on its lid, and Robert's letter inside. One last afternoon (the beach or the Driftwood), packing, check-out with the clerk, and the ship home at sunset.
-- Frame 11 has two blocks: the player's reply, or Sophia's line if a tap comes first. Frame 12 follows either.
chapter 19
title "What Is Given"
music bgm_possible_tropical

0   Chandra  [backdrop 26] Over here! Where her table stood, with the midday sun right on it: her chest, sunk in the stones. And the jade key is lying on its lid.
1   story    The chain has rusted through and lies in red flakes around it, but the jade lock is clean and bright. Beside the key sits a heavy gold coin stamped with a tiny ship.
2   Isaac    It went with her last night. I watched it fade in her hand. And now here it is on her doorstep, like a note left out for the postman.
3   Chris    That's her coin from the Driftwood. She said she'd keep it a little longer. I'm taking it. She's paying me back for the tacos.
4   Chandra  And it's right under my X. I drew that X on a beach to scare three people, wherever looked spookiest. Either I'm a genius, or this island writes my pranks for me.
5   player   She left it on the lock, where we couldn't miss it. I think she wants us to open it.
6   story    You kneel and turn the key. The lock gives with a soft click, the last of the chain falls away, and inside, on faded velvet, lies one letter sealed with red wax.
7   Lily     "Crystal. Tonight I give the Keeper all I ever took, so that I come down to you with empty hands. Open this with me at dawn, and say you'll sail with me under my own name. R."
8   Cory     So the whole legend's backwards. He never died guarding his gold. He gave away every coin of it, for her.
9   Sophia   {name}, it's past noon, and we're out by five. The letter comes with us, in my folder. The chest stays: it belongs to the house. The afternoon is yours.
10  story    [choice] Six friends look at you, and the whole island seems to wait as well. Where do you spend your last afternoon?
      A  One last swim. Beach!
      B  Late lunch at the Driftwood
11  reply player
      A  The beach. One more swim in that ridiculous blue water before real life starts again.
      B  The Driftwood. One long, late lunch: grilled fish, one last drink, and all of us round one table.
11  Sophia   Perfect. Decided, and I didn't even need a spreadsheet. Back through the woods, everyone. Our last afternoon starts now.
12  story    You pick your way back down through the ferns toward the sea, the jade key warm in your pocket and the birds loud in the trees behind you.
13  if A  story    [backdrop 18] The beach is all white-hot sand and water as clear as glass. You drop your towels and run straight in, and the first wave is so cold that all seven of you come up shrieking.
14  if A  story    Chris finally tries his backflip off the end of the pier. He lands flat on his back with a smack that makes a whole family of tourists applaud.
15  if A  Lily     Ten out of ten for courage, Chris. Two for the backflip. My gran would have given you a three, but she always marked generously.
16  if A  Chandra  I keep looking at the woods. Like she might walk out of the trees any second in that ivory gown and tell us we're all doing the sea wrong.
17  if A  story    Cory wades out with his cool box held over his head and pours a round of Crystals into paper cups, a sprig of mint at the bottom of each like a tiny green flame.
18  if A  story    You float on your back with the whole sky above you and the green hills all around, and try to learn the shape of the island by heart.
19  if A  player   I'm keeping this one. This minute, right here: the water, the sky, and all of you shouting at Chris to do it again.
20  if A  Isaac    Question for the wrong moment: do places remember people? I think this beach will remember us. Mostly the part Chris landed on.
21  if A  story    [followers] Sophia herds everyone up the sand for one last group photo: seven of you, dripping and sunburnt, the sea blazing behind. Click. Posted to Glimpse.
22  if A  Sophia   Look at this! {followers} followers on Glimpse, and all of them are about to see Chris's sunburn.
23  if A  story    The sun swings west faster than it has all holiday, and one by one you trudge back up the beach to pack.
13  if B  story    [backdrop 23] The Driftwood's deck is warm under your feet, the grill smoking and the string lights swaying in the sea breeze. You take your old table by the rail.
14  if B  story    Cory disappears behind the bar "to help", and this time the bartender lets him. Ten minutes later a tray of tall dark drinks arrives, a sprig of green in each.
15  if B  Lily     The Crystal, mark three. Dark, cold and not too sweet. I'm drinking it, Cory. Stop smiling like that, you'll curdle it.
16  if B  Chandra  To Crystal! Who pulled Chris out from under an arrow, mended Cory's ankle, and told us all her perfectly nice tea was poisoned.
17  if B  story    Glasses clink all along the table. Out past the rail the afternoon turns slowly gold on the water, and for a while the whole table is quiet in the best way.
18  if B  story    The grilled fish arrives on wooden boards with lime and chilli. Chris eats his, takes his bite of yours as the rule demands, then half of Sophia's, and claims he was only checking for bones.
19  if B  player   I'm going to miss this place. The food, the sea, the string lights, and one very kind ghost.
20  if B  Isaac    Question for the wrong moment: is a holiday over when you leave, or only when you stop telling stories about it?
21  if B  story    [followers] Sophia lines everyone up along the rail for one last group photo: seven of you, seven glasses raised, the sea behind. Click. Posted to Glimpse.
22  if B  Sophia   The Driftwood just shared it! You're on {followers} followers on Glimpse now. We came here for a holiday, and we're going home famous.
23  if B  story    Lunch stretches long into the gold end of the afternoon, until Sophia taps her watch and you all groan up from the table to go and pack.
24  story    [backdrop 19] Back at number nine your room looks like a small shipwreck: clothes, shells, sand in everything, and a suitcase with no intention of closing.
25  story    You set the jade key on the bedside table, beside the brass house key on its tag of sea glass. Two green keys. Only one of them is going back to the desk.
26  Sophia   Knock knock. Yes, I'm saying it instead of knocking. It's tradition now. How's the suitcase doing? Oh. Oh, no.
27  if sophia_love = 0  Sophia  This was the best holiday of my life, and I spent half of it scared. Thank you for staying close the whole way. Best friend ever, remember?
28  if sophia_love = 0  story   She sits on your suitcase, just as she offered to on the ship, until it gives in and clicks shut, and you both flop back on the bed, laughing about everything from the Toaster onward.
27  if sophia_love > 0  Sophia  Somewhere on this trip you stopped being only my best friend. I can't even say when. Can I stay a while, before everything goes back to normal?
28  if sophia_love > 0  story   She sits down beside you and leans into your shoulder, and for a long while neither of you needs to say anything. The suitcase can wait. Home can wait.
29  story    Later, Sophia goes off to hunt down a missing sandal, humming all the way down the stairs, and the room is quiet except for the sea.
30  story    Then a knock: two thumps, a pause, and one more. You'd know that knock on any ship, in any dorm, on any island.
31  player   It's open, Chris. Mind the shells. They've got everywhere.
32  if chris_love = 0  Chris   Hey, detective. Just wanted to say it before the ship: best trip of my life, and a lot of that's down to you. Also, have you seen my sunglasses?
33  if chris_love = 0  player  They're on your head, Chris. They've been on your head since breakfast. Best trip of mine too.
32  if chris_love > 0  Chris   I had a whole speech ready for the ship. Short version: I've spent this trip pretending I don't get attached to people, and I'm done pretending.
33  if chris_love > 0  story   He stands in the gold bars of light on the floor and for once doesn't reach for a line. He asks first. Then he kisses you once, lightly, and says the rest can wait for dry land, if you want it to.
34  story    [backdrop 21] By five the living room is a wall of suitcases, and everyone is pretending very hard not to be sad about it.
35  Cory     The bar at number nine is officially closed. The blender is washed, and every recipe of this trip is written on one napkin, which I'm having framed.
36  Lily     Cory. When we're home, ask me to dance. Every week, if you like. I might say yes before you've finished asking.
37  Cory     I... Yes. I'm asking now, in advance. Lily, would you like to dance with me at home? She's nodding. She's already nodding!
38  story    [backdrop 20] A little after five the open lobby of the Palmetto Bay is cool and hushed, the brass bell shining on the desk, the pool beyond as blue as the day you came.
39  oldwoman  Leaving us already, my dears? And just when the island had grown used to you.
40  story    The clerk is at her desk in her red shawl with its gold fringe, as on your first day. This time, when her eyes meet yours, you aren't frightened at all.
41  Sophia   Hello again! Number nine, checking out. Everything's in the folder: the forms, the receipts, and one letter that was never addressed to us.
42  story    Sophia slides the letter out of her folder and gives it to you, and you lay it on the desk beside the house key, its red seal broken. The clerk goes very still.
43  oldwoman  His seal. I have seen it painted, and never held it. Stay a moment, child, all of you. There is a piece of the old story I never told you.
44  Chandra  A piece you left out? Of the pirate story? You can't leave bits out of a pirate story. Those are always the best bits!
45  oldwoman  You know the end of her story better than I do now. Here is the part only my family knows.
46  oldwoman  Crystal was my family's eldest daughter, long ago. When the island learned whose sweetheart she was, it shut its doors on her and agreed to forget her name. We never did.
47  story    She unfolds the letter and reads it, then reads it again, her lips moving. Sophia's hand finds yours: not one squeeze, not two. She simply holds on.
48  oldwoman  So he meant it, every word. Three hundred years my family kept her name, mother to daughter, not knowing. Now you know it too, and I can set it down.
49  Isaac    The morning she sat by your pool, you put down your pen. I saw. And on our very first day you told us "only stories".
50  oldwoman  Until that morning I had only seen her painted. Stories were for strangers. We were told: when someone comes who gives things back, say it once, and let them choose.
51  player   You were on the ship. The Starlight deck, the night of the dancing. You said you would only say it once.
52  oldwoman  I was coming home from the mainland. That first night I passed your door long after three. Your friend was asleep inside, and you had left the light on for her. I chose you then.
53  oldwoman  I said it once. The island said it again whenever you needed it. It was never yours, and you let it go. Now it is given, and what is given may be kept.
54  Sophia   She was there, and you saw her, and I told you "you're tired, that's all". I'm sorry. You were right the whole time, and I should have listened.
55  oldwoman  Go home safely, my dears. And on still nights, if you listen, you may hear two voices on the shore now instead of one. They are laughing.
56  story    [backdrop 18] Outside, the seafront is still bright and hot at a quarter to six, the surfboards leaning by the SURF stall, and your suitcases rattle behind you all the way to the quay.
57  Chris    A week behind that desk, handing us towels and keys, and never once letting on. Detective, I think she might be my hero.
58  Lily     Isaac said it at that desk on our first day: the best stories are the ones nobody can prove false. This one we can prove true. A chest, a coin, a key and a letter.
59  Isaac    I did say that. I'd like it printed on a T-shirt, please, with a small correction underneath.
60  story    At the foot of the gangway you all turn for one last look at Isla Rubra: the painted roofs, the dark woods, the grey ruins on the highest hill.
61  Sophia   The minute we're home, I'm back on my pills. Being brave was never their job. That part was always me.
62  player   It was always you. You just needed a haunted island to see it for yourself.
63  Chandra  Also, for the record, I haven't had a single cigarette since the séance. Crystal said less smoke, and you don't argue with a ghost.
64  Cory     All aboard! The first round of Crystals is on me, and there are Lily Pads for anyone who'd rather stay green.
65  story    The horn booms out over the harbour, and the water opens between ship and shore, green and glittering, until the island lets you go.
66  story    You find your place at the rail, the seven of you shoulder to shoulder, the jade key cool and smooth in your hand and the island growing small behind you.
67  story    [backdrop 16] The sun goes down over Isla Rubra in gold and rose, and on the far beach, just for a moment, two figures walk together at the water's edge: one in a red coat, one in a pale dress.
68  story    Then the light shifts, and the far beach is empty again under the long gold road of the sunset. In your hand the key glows once, softly green, like a goodbye.
69  story    Seven friends, one red island, and a promise that reached the shore three hundred years late. Thank you for playing The Jade Key.
70  end
