-- Chapter 6: up from the beach to the Palmetto Bay Resort. The clerk at the desk, and the legend of Robert the Red.
chapter 6
title "  Only Stories"
music bgm_possible_tropical

0   story    [backdrop 18] Noon on the seafront, and the heat sits on your shoulders like a cat that won't get off. The resort, Sophia promises, is just up the beach.
1   Cory     She said that twenty minutes ago. My suitcase has lost a wheel and most of its will to live.
2   Sophia   It is genuinely five minutes. I walked it on the map. Twice. Follow the palm trees and the smell of money.
3   Chandra  Resort, schmesort. Every other stall on this quay sells a genuine Robert the Red treasure map. I want all of them.
4   Isaac    Every one of them puts the X somewhere different. Either he buried it all over the island, or nobody knows anything.
5   Lily     Or the map sellers know one thing for certain: tourists will pay five dollars for an X.
6   story    Behind the SHELLS kiosk the path leaves the sand and climbs between painted houses, pink and turquoise and lemon yellow, with washing strung between them like flags.
7   Chris    Cory, swap with me. Mine still has all its wheels. You can buy me a drink later to make up for my sacrifice.
8   Cory     One drink? For this suitcase? I'll name a whole cocktail after you. Something loud, with an umbrella in it, like your personality.
9   story    The lane opens onto a white arch under a carved wooden sign, PALMETTO BAY RESORT, and shade and a breeze off the water roll out to meet you.
10  story    [backdrop 20] Inside it's cool tiles and a deep wooden roof on white pillars, open to the sea on every side, and right behind the desk a pool glitters, bluer than the brochure.
11  Chandra  I forgive the walk. I forgive everything. I'm moving in here forever and none of you can stop me.
12  story    Behind the long desk an old woman looks up from her ledger, a red shawl around her shoulders in all this heat, and something in your chest goes very cold.
13  oldwoman  Welcome, welcome. You'll be the party of seven from the mainland. You made good time. The sea was kind to you.
14  story    That face. The deep lines, the dark, steady eyes, the way she tilts her head. You saw it between the dancers on the ship, just before it was gone.
15  player   Sophia. That's her. The woman from the ship, on the dance deck. The one who disappeared.
16  Sophia   The one you saw for about two seconds, in the dark, under spinning lights?
17  player   I know how it sounds, and I know you don't want it to be true. But look at her, Sophia. Please. It's the same face.
18  Sophia   {name}, she works here. On an island. Behind a desk. She was not on our ship doing the cha-cha. You're tired, that's all.
19  oldwoman  Names, please, my dears, and one signature from whoever is in charge of you.
20  Chris    That'll be Sophia. She has a folder. The folder has tabs. The tabs have feelings.
21  Sophia   Colour-coded tabs, thank you very much, and they are the only reason we have a booking at all.
22  story    The clerk writes each of your names in a careful, old-fashioned hand. When she comes to yours, her pen stops for a breath before it moves on.
23  oldwoman  Holiday home number nine, right on the sand. Blue shutters, a porch, and a hammock the wind likes to steal.
24  Lily     A hammock. I'm claiming it now, before any of you learn it exists.
25  Chandra  Also! Robert the Red. He's on the sign on the quay. Tell us everything, please, and the scarier the better.
26  story    The clerk caps her pen. For a moment the breeze drops, and behind her the pool goes perfectly still, its red life ring stopped mid-drift.
27  oldwoman  Robert the Red. Three hundred years ago he was the terror of these waters, a captain with a red coat and a temper to match it.
28  Isaac    Is that why it's called the red island? Cory thinks it was the travel agent. I have a feeling it isn't.
29  oldwoman  Some say it's the red cliffs on the far side, some say his coat. The old islanders used to say the island was red before he came, and redder after he left.
30  oldwoman  He took gold from every ship he caught. And when the navy came for him at last, he hid all of it here, somewhere on this island.
31  Chandra  Buried treasure! Pirate gold, somewhere under our feet. Isaac, babe, cancel everything. We're becoming pirates.
32  Isaac    What happens to a treasure nobody ever spends, though? Is it still worth anything, or is it just very heavy?
33  oldwoman  Many came looking. A sea captain with a map. Two brothers from the mainland. A young man with a shovel and more hope than sense.
34  Lily     Let me guess. None of them went home rich, and all of them dined out on the story for years.
35  oldwoman  None of them went home at all. The captain was found at the foot of the hill, staring up at the sky, without a mark on him.
36  Sophia   Wonderful. What a lovely story. Is this the part where we get our keys?
37  oldwoman  The brothers walked into the sea one calm night, side by side. The young man was never found. Only his shovel, standing upright in the sand.
38  Chris    Classic. Nobody in these stories ever just trips over a rock. It's always something spooky.
39  Cory     Either way, I'm naming a drink after him. Dark rum, something red, and it sneaks up on you when you least expect it.
40  oldwoman  And on still nights, they say, you can hear Robert down on the shore, calling out a name that nobody remembers anymore.
41  Sophia   If anyone needs me tonight, I'll be under my duvet. With the lights on. Forever.
42  player   Is any of it true? The treasure, the people who went looking?
43  oldwoman  Oh, my dears. Only stories. The old islanders told them to keep their children out of the jungle, and they work very well on grown-ups too.
44  Chandra  Boo. I wanted it to be true. I had a whole pirate outfit planned in my head. There was a hat.
45  Isaac    The best stories are the ones nobody can prove false. That's about half of philosophy.
46  Lily     And the other half is people in cardigans arguing about the first half.
47  story    The clerk slides a brass key across the desk. It hangs from a tag of green sea glass, worn smooth, with a tiny anchor etched into it.
48  story    The tag is cold in your palm, far colder than glass should be in this heat, and the clerk's eyes rest on it a moment too long before they come back to you.
49  Chris    Hey. You've gone a funny colour. Did the pirate get you, or is it just the heat?
50  player   I'm fine. Hungry, and maybe a little spooked. Let's go find number nine.
51  Sophia   Number nine, blue shutters, on the sand. Follow me, and nobody touch any shovels.
52  story    As you turn to go, the clerk reaches over the desk and touches your sleeve, light as a falling leaf.
53  oldwoman  Enjoy our island, child. Keep only what is given to you, and it will be kind to you in return.
54  end
