-- Chapter 9: the bonfire at the beach party. A photo, Chandra's prank on Chris, Cory and Isaac, a talk with Chandra by the fire, and a midnight treasure hunt into the woods, where someone is singing.
-- Frames 29 to 32 have two paths, by the option picked at frame 27. Both meet again at frame 33.
chapter 9
title "  Firelight"
music bgm_party_tropical

0   story    [backdrop 24] Near midnight the bonfire roars twice as tall as Chris, throwing sparks up at the moon while the two speakers thump away in the sand.
1   Cory     Marshmallow report: Isaac traded a stranger a long talk about free will for a whole bag. I think the stranger just wanted him to stop.
2   Lily     {name}, photo. Yours are the only hands not covered in marshmallow, and the fire is finally making Cory look mysterious. It won't last.
3   player   Everybody squeeze in! Chris, get lower. Chandra, eyes open this time. Cory, your marshmallow is on fire. Perfect. Say pirate!
4   story    Seven faces glowing orange, a wall of sparks behind you, Cory's marshmallow blazing on its stick, and Chandra, of course, caught mid-blink.
5   story    [followers] You share it on Glimpse with a single flame for a caption, and before the next song starts, the hearts are flickering in faster than the sparks.
6   Chandra  I blinked. I know I blinked. The fire blinked first, so technically it's the fire's fault.
7   Chris    The cocktail tent is doing rum punch in a whole pineapple, and I refuse to miss it. Cory, Isaac, with me. Isaac, put the philosophy down.
8   Isaac    I wasn't doing philosophy. I was looking at the fire. All right, I was wondering whether the fire knows it's beautiful.
9   story    The three of them lope off toward the cocktail tent, and the moment their backs are turned, Chandra's face changes completely.
10  Chandra  Huddle. Quick, before they come back. Those three have been far too smug all day, and I have a plan to fix it.
11  Sophia   I don't like it already. I like that it isn't about me, but I don't like it.
12  Chandra  My five-dollar map. I've drawn a brand-new X on it, in the woods past the resort wall, wherever looked spookiest. We take those three on a midnight treasure hunt.
13  Lily     And then what? We dig up a bottle cap and you yell "Treasure!" at it?
14  Chandra  Then this. Green glow sticks, from the stall up by the road. Halfway in, two of us slip behind the trees, crack them and wail Robert's name. They'll scream for a week.
15  player   Green lights in the woods? Like the one I told you about at dinner? Chandra, tell me that was you before dinner, getting in some practice.
16  Chandra  Before dinner I was in the shower, singing. But I love that the island is already setting up my prank for me. That's teamwork.
17  Sophia   The woods? At midnight? The woods the waiter said nobody from here goes into after dark? That's the plan?
18  Lily     Sophia. Think of Chris's face. Think of the noise he'll make. I'm in. I'm so in.
19  Sophia   You're ganging up on me, and you know I'll say yes, because I always do. I'm holding somebody's hand the whole way, and we turn back the second it stops being funny.
20  Chandra  Deal. It'll be funny the whole way, I promise. You're on lookout, Lily's on straight faces, and the ghost of Robert the Red is you and me, partner.
21  story    Then someone down the beach starts juggling fire, Lily tows Sophia off to watch, and you're left by the bonfire with Chandra, the sparks and the sea.
22  story    Chandra pulls a crumpled pack from her pocket, lights a menthol with a twig from the fire, and turns her head to send the smoke the other way.
23  player   Only when you're nervous, right? So what's making you nervous tonight? It can't be the prank. You were born for pranks.
24  Chandra  It's not the prank. It's... everything's going really well. And when things go really well, my hands start looking for something to hold.
25  Chandra  Anyway, enough about me. You're the mystery. Everyone knows you, and nobody knows who you're into. Sophia won't tell me. I've asked twice.
26  story    She bumps her shoulder against yours and leaves it there, warm through your sleeve, the firelight dancing in her eyes while she waits.
27  story    [choice] The fire crackles. Chandra is still waiting, half teasing and half something else, and it's your move. What do you say?
      A  So. You and Isaac. Spill        => chandra_friend +1 "Chandra Friend +1"
      B  Maybe I'm flirting with you now  => chandra_love +1 "Chandra Love +1"
28  reply player
      A  Nice try, but you're not wriggling out of it that easily. You and Isaac, three weeks. Tell me everything, and start with the library.
      B  Maybe I'm into someone loud, with pineapple earrings and a terrible poker face. Maybe she's sitting right next to me.
29  if A  Chandra  The library. Okay. The alarm went off, everybody ran, and Isaac just kept reading. So I stayed, to prove I was braver than him. For forty minutes.
30  if A  Chandra  It was burnt toast in the staff room. And he turned to me, totally serious, and asked if courage counts when there's no fire. I fell for him right there.
31  if A  player   That's the most Isaac sentence ever spoken, and the most Chandra reaction. Three weeks, and you two already make complete sense.
32  if A  Chandra  That's the scary part. It makes sense. I'm not used to things that make sense. Thanks. Turns out you're easy to talk to at midnight, too.
29  if B  Chandra  Oh. Oh! Look at you, with a line. A good line! I was the one doing the teasing, and I was not ready for a good line.
30  if B  player   You asked. I'm only being honest. It's the fire. It makes everybody braver than they've got any right to be.
31  if B  story    Chandra laughs, a little too loud, and looks down at the sand, then back at you. Her cigarette has burned down to nothing between her fingers.
32  if B  Chandra  Careful. I'm a lot. And I tell Isaac everything. Everything. He'll hear about your line by breakfast, and he'll be annoyingly calm about it.
33  story    A whoop from across the sand: Chris, Cory and Isaac are back, Chris holding a pineapple over his head like a trophy, Sophia and Lily close behind with sparklers.
34  Chris    Behold! Rum punch, in a pineapple, with seven straws. I'm not saying I'm a hero, but I am holding a fruit full of drinks.
35  Chandra  Everybody, listen. I've studied my map, and the real X isn't under the pool. It's in the woods. Tonight. Who's brave enough to come and dig?
36  Cory     The woods where nobody goes after dark? The waiter's woods? Can I at least bring the pineapple?
37  Chris    Oh, I'm in. I've raced a tractor, Chandra. A few spooky trees aren't going to scare me.
38  Isaac    A treasure hunt at midnight with a five-dollar map. It's either the worst idea we've ever had or the best. I can't tell, and I love that.
39  story    So you leave the party behind: seven of you in a loose, giggling line along the wet sand, the music shrinking at your backs and the pineapple going round.
40  story    [music bgm_calm_night] [backdrop 25] Where the beach curls under the hills, the woods come down to the shore. The moon hangs huge, the sea has gone still, and green sparks drift low in the bushes.
41  Sophia   It's so quiet. Why is it so quiet? Five minutes ago there was a bonfire and two speakers. And why are the bushes glowing? Somebody hold my hand. Thank you.
42  Chandra  Nearly there. When I tap your arm twice, we slip behind a tree. Not one single giggle, partner, or we're dead.
43  Cory     For the record, if Robert the Red is in here, I'm handing him the pineapple and running. He can have the straws too.
44  story    A narrow path leads in between the trunks. Moonlight falls through the leaves in pale coins, and every step you take snaps something underfoot.
45  Lily     Fireflies, Sophia. I said so at dinner. And if I'd known there'd be a hike, I'd have worn real shoes. Sorry. Straight face. Carry on.
46  Chris    So where is this X? Because all I can see is trees, more trees, and one tree that's slightly different.
47  Isaac    The insects have stopped. The woods were buzzing when we came in, and now there's nothing at all. Only those lights.
48  story    Chandra taps your arm, once, twice, and slides a hand into her bag for the glow sticks. Then her hand goes perfectly still.
49  Chandra  [music bgm_beautiful_mystery] Wait. Stop. Everybody shush for a second. ...Does anyone else hear singing?
50  story    You do. Somewhere ahead, low and slow, a woman's voice rises and falls between the trees, in words that are almost words you know.
51  Chris    Very good, Chandra, very spooky. You got me. Now turn the speaker off before Sophia climbs a tree.
52  Chandra  That's not me. I swear on my fringe dress, it's not me. My glow sticks are still in my bag. Look. They're not even cracked.
53  Crystal  Hear me, old stones. Hear me, deep roots. What was taken from me, let it be found. What was lost, let it come home.
54  story    You creep past a huge twisted tree and part the ferns. In a small moonlit clearing a woman stands alone, her bare arms lifted to the sky.
55  end
