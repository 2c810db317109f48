-- Chapter 5: the ship reaches Isla Rubra. A photo at the rail, packing, and the first steps on the island.
chapter 5
title "  Land Ho!"
music bgm_possible_tropical

0   story    [backdrop 17] Just after eight, the sun already high on the water, and there it is, bigger with every wave: Isla Rubra, green hills rising out of a sea so blue it looks edited.
1   Chandra  Not one word to Isaac about the cigarette, okay? As far as he knows, I came up here early for the sea breeze and the inner peace.
2   story    [backdrop 13] Behind you the deck door bangs open, and the others spill out in flip-flops, sunglasses and yesterday's hair, Cory still chewing a breakfast roll.
3   Isaac    Morning, you two. Funny thing about the sea breeze up here. It smells a lot like menthol.
4   Chandra  It's the engines, babe. Very minty engines. Look at the island, not at me. The island is much prettier and has nothing to hide.
5   Chris    Tell me that's it. I was promised a tropical paradise, and so far I've had a buffet, a sunburn and a towel folded like a swan.
6   Lily     It's the big green thing in the water, Chris. You'll know it by the way it isn't the sea.
7   Sophia   [backdrop 17] Everyone, shh, look at it properly. Green hills, little painted houses, a lighthouse in red stripes. It's the brochure, only real. I might cry.
8   Cory     Isla Rubra, the red island, and it's the greenest thing I've ever seen. I'm starting to think the travel agent was being dramatic.
9   Isaac    Makes you wonder who named it, and what they saw that day. Nobody calls a place this green "red" by accident.
10  story    Behind the village the hills climb into dark jungle, and on the highest, far back, something grey and square breaks the green: too small to make out, too straight to be rock.
11  player   Is that a ruin up there? Right at the top, past the trees. Somebody built something on that hill.
12  Chris    Save the sightseeing for later, detective. The light's perfect and we're all awake at the same time for once. Photo! Everybody on the rail, island behind you.
13  story    [followers] The island fills the frame behind your seven heads, green and shining. Up it goes on Glimpse before anyone can ask for a retake.
14  Chandra  I blinked. I always blink. That's the one the entire internet gets of me, isn't it? Me, mid-blink, in paradise.
15  Sophia   You look mysterious. Now, the schedule! We dock at half past ten, and I need everyone packed before the gangway queue turns ugly.
16  Cory     Half past ten? My cabin looks like a shipwreck. A fun shipwreck, but still. There are socks in places socks should never be.
17  Lily     I'll help you, Cory. I'm an expert now: I packed up my gran's whole house this winter. A few socks won't frighten me.
18  Cory     Then you're in charge. I'll hold the bag, hand you things and say nothing stupid, which will be a first for both of us.
19  story    Below your feet the engines drop to a deeper note, the ship slows, and the deck empties in a clatter of flip-flops as everyone hurries down to pack.
20  story    [music bgm_calm_night] [backdrop 12] Your cabin is a small storm of clothes, chargers and sand, which got in somehow without you ever touching a beach.
21  Sophia   Knock knock. I actually knocked this time. I'm packed, obviously. Want me to sit on your suitcase until it gives up?
22  Sophia   Passport, sunscreen, itinerary, snacks: everything except the one thing I needed most. I keep reaching for my pills, and they're still not there.
23  player   Then we do it the old way. You tell me when it gets loud in your head, and I stay close. Deal?
24  story    [backdrop 13] Back on deck the queue for the gangway snakes past the pool, slow, sunburnt and full of people holding too many bags.
25  Chris    Sophia, hand that over. You've been gripping the strap like it's a railing. My arms need the exercise and my ego needs the audience.
26  Sophia   Careful, that's the emergency bag. Plasters, bug spray, a spare charger and a spare itinerary. And thank you. Don't make it a thing.
27  story    [music bgm_possible_tropical] [backdrop 18] Then you're down the gangway and onto Isla Rubra: hot sand, palms leaning over the water, a row of bright kiosks, SURF, GELATO and SHELLS.
28  Sophia   Moment of truth, and nobody is allowed to answer "sleep". What are you looking forward to most? Me first: a sunset on that beach, all of us, no schedule.
29  Chris    Easy. Sun, sea, and finding out if I can still do a backflip off a pier. Tell my mother it was worth it.
30  Lily     A hammock, a book, and nobody asking me how I'm doing. Fine, maybe one of you asking. Occasionally. Not you, Sophia, you've had your turn.
31  Chandra  Parties, plural. And one prank so good this island is still telling stories about it after we've gone home.
32  Isaac    That ruin on the hill. Someone carried stone up through a jungle to build it. I'd like to know what they wanted up there that badly.
33  Cory     A real island bar, a blender, and the greatest drink I've ever invented. I haven't invented it yet, but I'll know it when I taste it.
34  Sophia   Your turn. You've been smiling at that hill like it owes you money. And "sleep" still doesn't count.
35  player   All of it, really. Eight days, all seven of us, no alarms, and nothing to worry about.
36  Chandra  Nothing to worry about. Wow. Say it louder, so the island hears you and takes it personally.
37  story    Back where the quay meets the sand leans a wooden sign, its paint blistered by years of sun: WELCOME TO ISLA RUBRA, over a ship under crimson sails.
38  Lily     There's small print: "Last anchorage of Robert the Red." Charming. Nothing says welcome like a dead pirate.
39  Chandra  Robert the Red. Who was he, what did he do, and why did he drop his last anchor here? I want all of it, and I want it terrifying.
40  end
