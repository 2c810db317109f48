-- Chapter 1: the player's look and name, the morning the spring holiday begins, the road to the coast and ice cream at Two Scoops before the ship.
chapter 1
title " Spring Break"
music bgm_possible

0   story    [backdrop 9] Welcome to The Jade Key!#Tap Anywhere to Continue.
1   story    [look] Choose your look. Tap the character to change the current look. Tap Confirm when done.
2   player   There. That's the face I'm taking on holiday. Now, before anyone yells it down the hall, what should everybody call me?
3   story    [name] Nice to meet you, {name}. Your suitcase lies open on the rug with your flip-flops beside it, and spring break starts this morning.
4   story    Hadley Hall, your dorm at Westbrook College, has been up since dawn, and the whole building smells of coffee, laundry and sunscreen opened far too early.
5   story    Midterms ended yesterday. You survived them on instant noodles, three highlighters and four hours of sleep a night, and now they're somebody else's problem.
6   story    Ahead lie two whole weeks away: three days at sea each way and eight on Isla Rubra, "the red island". The brochure Sophia waved at you in January never said why.
7   story    Sophia has been your best friend since the first week of college, when she knocked on your door with a spare lamp and a plan for the entire semester.
8   story    Five friends from Hadley Hall are coming too: Chris, Lily, Chandra, Isaac and Cory. Two cars to the coast, a cruise ship to the island, and a spreadsheet for all of it.
9   Sophia   Knock knock! I didn't actually knock. Are you packed? Tell me you're packed. Tell me you remembered the sunscreen.
10  player   Packed, mostly. The sunscreen is in there somewhere, under the swimsuits and the emergency snacks.
11  Sophia   Emergency snacks are on my list too. Great minds. Now grab your keys. Everyone's meeting at the cars in ten minutes: real minutes, not Chris minutes.
12  story    [backdrop 11] Out in the lot the spring sun is already warm on the tarmac. Chris leans on his freshly washed blue car, sunglasses in his collar, posing for an advert nobody is filming.
13  Chris    There they are! You said ten minutes, Sophia, and that clock says twenty past three. I've aged. Look at me, I've gone grey waiting.
14  Sophia   That clock stopped in October, Chris, the same week you found your grey hair. Car plan, everybody, and listen closely. I only laminated one copy.
15  Chandra  Isaac, she's laminated a plan for two cars. Two. I love her. I'm a little bit scared of her, but I love her.
16  story    Isaac, one arm around Chandra and a battered philosophy paperback in his back pocket, nods slowly, like a man who has just heard a deep truth about lamination.
17  Sophia   Cory and I ride with you in the Toaster. Chris takes Lily, Chandra and Isaac. Snack stops every two hours, and nobody, Chris, races anybody.
18  Chris    One time. I raced one time, it was a tractor, and the tractor started it.
19  Cory     Wait for me! I've got the cool box. Ice, lemons and absolutely nothing alcoholic, officer, at least until we're on the boat.
20  story    Lily comes last, slowly, hood up and a library book hugged to her chest. She gives you a small wave that is almost a smile.
21  Lily     Morning. Sorry. Sleep and I aren't speaking at the moment. But I'm here, I'm packed, and I'm ready to be pointed at a car.
22  Chris    Your carriage awaits, Lily. Front seat, full control of the air conditioning, and I'll keep Chandra's singing to a minimum.
23  Chandra  Nobody keeps my singing to a minimum. It's a gift. Isaac told me so this morning, and he meant it with his whole chest.
24  story    Doors slam. The Toaster, your boxy little coral hatchback, coughs awake beside Chris's purring blue one, and the two cars roll out through the campus gates.
25  Sophia   [backdrop 1] Road trip rules. The driver picks the music, shotgun guards the snacks, and the back seat stays quiet. Sorry, Cory.
26  Cory     The back seat objects! The back seat has opinions. Also, the back seat has the cool box, so the back seat has power.
27  player   [choice] My car, my call. Five hours of open road ahead of us, so what are we listening to?
      A  Summer hits, windows down        => popularity +2 "Popularity +2"
      B  Sophia's road-trip playlist      => popularity +1 "Popularity +1"
      C  Cory's throwback mixtape         => popularity +1 "Popularity +1"
28  reply Sophia
      A  Summer hits with the windows down! Yes! I'm waving at every car we pass, and every single one of them is going to wave back.
      B  My playlist? Really? Five hours, sorted by mood and by mile. You won't regret it. Track one is for the on-ramp, and it's a banger.
      C  Cory's mixtape. Brave choice. Cory, if this is all songs from when you were twelve, I'm getting out and walking to the coast.
29  Cory     So. Now that it's just us. Can we talk about Lily? She looked so tired this morning. Like she hadn't slept in a week.
30  Sophia   Her gran raised her. She lost her in the winter and went to every class anyway. I've made a list for this trip: sun, sleep, all of us. We're going to fix this.
31  player   Nobody fixes anybody, Sophia. We just stay close, and when Lily wants to talk, somebody's there. That's the whole plan.
32  Cory     I got her a book for the beach. A thick one, with a sea monster on the cover. Is that weird? Be honest. It's weird, isn't it?
33  Sophia   It's sweet, Cory. And fine, no list. She'll pretend the book is ridiculous, and then she'll read the whole thing in one day.
34  Cory     Other gossip, quick, before we hit the coast. Chandra and Isaac. Since when? Who asked who? I need the full file.
35  Sophia   Three weeks. The library fire alarm went off, and they were the only two people who refused to leave their table. Apparently that was it.
36  player   Chandra, who never sits still, and Isaac, who never stands up. Of course it took a fire alarm to make them meet in the middle.
37  Sophia   [backdrop 2] And here we are: Marlow Harbor, Two Scoops, half past one on the dot. The ship boards at three, so we have one ice cream of time. Maybe two.
38  story    The shop is all pastel stripes and chalkboard flavours, and through the window a little sailboat bobs in the harbour under a red-and-white lighthouse.
39  Chris    We beat you here by six minutes, by the way. Chandra made me stop twice to photograph cows, so morally we beat you by twenty.
40  Chandra  They were extremely photogenic cows. I'm having triple chocolate with sprinkles, and Isaac is having whatever I tell him to have.
41  story    Isaac accepts a pistachio cone he never asked for and eats it in perfect serenity. Chandra looks very pleased with herself.
42  Cory     Mango Sunset and Coconut Cream for me. It's research. I'm planning a drink, and it has to taste like the island before we even get there.
43  Sophia   Strawberry. Don't look at me like that, Chris. Strawberry is a classic, and classics are classics for a reason.
44  player   Salted caramel, please, two scoops. After those midterms, I've earned both of them.
45  story    At the corner table Lily sits with a single scoop of vanilla, turning it slowly with her spoon and hardly eating any of it.
46  Cory     Hey, Lily. This is for you. For the beach. It's a book, and it has a sea monster on it, and you don't have to like it.
47  Lily     A sea monster. Cory, that's perfect. Thank you. I'll start it on the ship, so the sea can read over my shoulder.
48  story    She tucks the book under her arm and, for the first time today, really smiles. Then she turns to you.
49  Lily     Thanks for making me come, {name}. I nearly didn't. I had my excuse all ready, and then you texted me a picture of a palm tree.
50  player   A very good palm tree, to be fair. You deserve eight days of them, Lily. And two weeks of us. Sorry, that's part of the deal.
51  Chris    This is a historic moment. Everybody squash in. You've got the longest arms, so you're on camera duty. Quick, before Chandra's cone melts.
52  story    You hold your phone up high: seven faces, seven ice creams, Cory's bunny ears behind Chris, Chandra mid-blink, and the harbour shining behind you all. Click.
53  Sophia   [followers] Post it, post it! Tag us all on Glimpse, and put a song from the drive on it. Look at the likes. People love us. Well, they love the ice cream.
54  story    Out on the quay the MS Coral Dawn waits, a white hotel that took up sailing. Chandra waves at her. High on the rail, a small figure in red doesn't wave back, or look away from you.
55  Sophia   Bags, tickets, passports, everyone! Two weeks, seven of us, one island, and a plan for every single hour. I've even left room for surprises. A small room.
56  end
