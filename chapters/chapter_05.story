-- Chapter 5: the ship reaches Isla Rubra. A photo at the rail, packing, and the first steps on the island.
chapter 5
title "  Land Ho!"
music bgm_possible_tropical

0   story    [backdrop 17] Just after eight, sun high on the water, and there it is, closer with every wave: Isla Rubra, green hills rising out of a sea so blue it looks edited.
1   Chandra  Not one word to Isaac about the cigarette, okay? As far as he knows, I came up here early for the sea breeze and the inner peace.
2   story    [backdrop 13] Behind you the deck door bangs open, and the rest of the gang spills out in flip-flops, sunglasses and yesterday's hair.
3   Isaac    Morning, you two. Funny thing about this sea breeze up here. It smells a lot like menthol.
4   Chandra  It's the engines, babe. Very minty engines. Look at the island, not at me, the island is much prettier.
5   Chris    Tell me that's it. I was promised a tropical paradise, and so far I've had a buffet, a sunburn and a towel folded like a swan.
6   Lily     It's the big green thing in the water, Chris. You'll know it by the way it isn't the sea.
7   Sophia   [backdrop 17] Everyone, shh, look at it properly. Green hills, little painted houses, a lighthouse with stripes. It's the brochure, only real. I might actually cry.
8   Cory     Isla Rubra, the red island, and it's the greenest thing I've ever seen. I'm starting to think the travel agent was being dramatic.
9   Isaac    Makes you wonder who named it first, and what they saw when they did. Red is a strange thing to call a place this green.
10  story    Above the village the hills climb into thick dark jungle, and on the highest of them grey shapes break through the trees like old teeth.
11  player   Is that a ruin up there on the hill? Right at the top, past the trees.
12  Chris    Save the sightseeing for later, detective. The light's perfect and we're all awake at the same time for once. Photo! Everybody on the rail, island behind you.
13  story    [followers] The island fills the frame behind your seven heads, green and shining. Up it goes on Glimpse before anyone can ask for a retake.
14  Chandra  I blinked. I always blink. That's the one the entire internet gets of me, isn't it? Me, mid-blink, in paradise.
15  Sophia   You look mysterious. Now, the schedule! We dock at half past ten, and I need everyone packed before the gangway queue turns ugly.
16  Cory     Half past ten? My cabin looks like a shipwreck. A fun shipwreck, but still. There are socks in places socks should never be.
17  Lily     I'll help you pack, Cory. Mostly by standing in the doorway and judging every sock.
18  Cory     You, in my doorway, judging my socks? I'll take it. Judge away.
19  story    The engines drop to a lower note as the ship slows, and the deck empties as everyone hurries down to pack.
20  story    [music bgm_calm_night] [backdrop 12] Your cabin is a small storm of clothes, chargers and sand, which got in somehow without you ever touching a beach.
21  Sophia   Knock knock. I actually knocked this time. I'm packed, obviously. Want me to sit on your suitcase until it gives up?
22  Sophia   Passport, sunscreen, itinerary, snacks: everything except the one thing I needed most. I keep reaching for my pills, and they're still not there.
23  player   Then we do it the old way. You tell me when it gets loud in your head, and I stay close. Deal?
24  story    [backdrop 13] Back on deck the queue for the gangway snakes past the pool, slow, sunburnt and full of people holding too many bags.
25  Chris    Sophia, give me that one. No arguing. My arms need the exercise and my ego needs the audience.
26  Sophia   Careful, that's the emergency bag. Plasters, bug spray, a spare phone charger and a spare copy of the itinerary.
27  story    [music bgm_possible_tropical] [backdrop 18] Then you're down the gangway and onto Isla Rubra: warm stone underfoot, palms along the seafront, and the smell of salt and grilled fish.
28  Sophia   Moment of truth, and nobody is allowed to answer "sleep". What are you looking forward to most? Me first: a sunset on that beach, all of us, no schedule.
29  Chris    Easy. Sun, sea, and finding out if I can still do a backflip off a pier. Tell my mother it was worth it.
30  Lily     A hammock, a book, and nobody asking me how I'm doing. ...Fine. Maybe one of you asking. Occasionally.
31  Chandra  Parties, plural. And one prank so good this island is still telling stories about it after we've gone home.
32  Isaac    Those ruins on the hill. Someone carried stone up through a jungle to build them. I'd like to know what they wanted up there that badly.
33  Cory     A real island bar, a blender, and the greatest drink I've ever invented. I haven't invented it yet, but I'll know it when I taste it.
34  Sophia   Your turn. You've been smiling at that hill like it owes you money. And "sleep" still doesn't count.
35  player   All of it, really. Eight days, all seven of us, no alarms, and nothing to worry about.
36  Chandra  Nothing to worry about. Wow. Say it louder, so the island hears you and takes it personally.
37  story    Where the quay meets the town leans a wooden sign, its paint blistered by years of sun: WELCOME TO ISLA RUBRA, over a painting of a ship with crimson sails.
38  Lily     There's small print: "Last anchorage of Robert the Red." Charming. Nothing says welcome like a dead pirate.
39  Chandra  Robert the Red. Who was he, what did he do, and why did he drop his last anchor here? I want all of it, and I want it terrifying.
40  end
