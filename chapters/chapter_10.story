-- Chapter 10: the woman in the clearing raises a green flame, and the friends run. Magic or a trick, a sunrise or sleep, and breakfast with a plan for the day.
-- Frames 35 to 38 have two paths, by the option picked at frame 33. Both meet again at frame 39.
chapter 10
title "   Green Fire"
music bgm_beautiful_mystery

0   story    [backdrop 25] One in the morning, in the woods above the moonlit shore, and the seven of you crouch shoulder to shoulder behind the ferns. Nobody dares to breathe.
1   story    The woman is tall, in a long ivory gown from another century, off the shoulder. Raven ringlets pinned up with a red rose, a red ribbon at her throat, bare feet on the moss.
2   Crystal  Fire of the old ones, sleeping in the stone. Wake for me once more, and light my way to him.
3   Sophia   Who is she? Who comes out to the woods in the middle of the night to sing to the trees? Please say a very dedicated tourist.
4   Isaac    She isn't singing to the trees. Look at her face. She's singing to someone who isn't here.
5   story    She opens her cupped hands, and between her palms a small flame blooms: no match, no wood, no lighter. It's green, bright as a bottle held up to the sun.
6   Chandra  No lighter. No match. Nothing. It's coming out of her skin, and she isn't even flinching. Isaac, squeeze my hand if you're seeing this.
7   Crystal  Burn green, burn true. Show me the living hands that will carry his key home.
8   story    The flame climbs higher, twisting, throwing green light over every leaf. For one heartbeat it bends into a shape, long and narrow, with teeth at one end. A key.
9   player   A key. The fire made a key. Who lights a fire in the shape of a key, in the woods, at one in the morning?
10  Cory     I saw it. I'd like to stop seeing it. Also, I'm breathing very loudly, and I can't seem to make it stop.
11  story    Then a twig cracks under Chris's foot, loud as a firecracker. The flame snaps out, and the woman turns her head, slowly, toward your ferns.
12  Crystal  Who walks in my woods at this hour? Come out, whoever you are, where I can see you. I can hear you breathing.
13  Chris    Nope. No. Everybody run. Don't stop until the wall, and nobody look back!
14  story    [backdrop 21] You never remember the way back: only branches, Sophia's hand crushing yours, the resort wall, and the door of number nine slamming behind the last of you.
15  Sophia   Count! Everybody count! One, two, three... seven. Seven. Nobody got left behind. Nobody's missing a shoe. Cory. Cory, where is your other shoe?
16  story    [music bgm_calm_night] Slowly the house settles back around you: the two woven lamps glowing over the counter, the hum of the fridge, the sea whispering past the porch like any other night.
17  Cory     I left a flip-flop in those woods, and I'm never going back for it. That flip-flop is hers. It belongs to her now.
18  Chris    Chandra. Hands where we can see them. That was the prank, right? You win. I screamed. I'll put it in writing.
19  Chandra  My prank was two glow sticks and a wobbly ghost voice! The sticks never even left my bag. I couldn't make fire come out of my hands if you paid me.
20  Lily     Copper burns green. So does boric acid. I did a whole chemistry project on it at school. She could have had powder in her palms.
21  Isaac    She could have. Or it was just what it looked like. I can't decide which of those scares me more.
22  Sophia   She looked right at us. Right at our ferns. And she said "my woods". Who owns woods? Who says "at this hour"?
23  Chandra  A vote, then. I can't sleep ever again until I know where everybody stands. You first. And no sitting on the fence.
24  story    [choice] Six pale faces turn to you across the living room, waiting. What did you really see out there in the woods?
      A  Magic. I know what I saw          => popularity +3
      B  A trick. A really good one        => popularity +1
25  reply player
      A  Magic. I know how that sounds. But nobody carries chemistry around in their bare hands and turns it into the shape of a key.
      B  A trick. Powder in her palms, like Lily said, and a lot of moonlight. There's always a trick, and tomorrow we'll work out what it was.
26  Sophia
      A  Thank you. I thought I was the only one. I'm not okay with it, not even slightly, but at least I'm not alone with it.
      B  A trick. Yes. I'm choosing that one too, and I'm holding on to it with both hands. Tricks don't follow you home.
27  Chris    Magic or chemistry, she had a lovely voice and a terrible choice of hobby. I'm going to bed, with the light on. Tell no one.
28  story    The talk goes round in circles for hours. One by one the others give up and climb the stairs, until only Sophia, Cory, Lily and you are left on the sofa, still wide awake.
29  Cory     Hear that? The birds are starting up outside. There's no way I'm sleeping now. Sunrise in an hour. Who's watching it with me?
30  Lily     Sunrise. All right. I'll bring a blanket and my gran's book. If anything glows that isn't the sun, I'm going straight back inside.
31  Cory     You'll come too, won't you? Please? Three is a party. Two is frankly terrifying.
32  Sophia   Not me. I'm going up before my legs give out. If you stay out, lock the porch door behind you. Twice. I'll be listening for it.
33  story    [choice] Cory holds the porch door open with a blanket over his arm, and upstairs your bed is calling your name. What do you do?
      A  Sunrise with you two. I'm in    => popularity +2 "popularity +2"
      B  Bed. I can barely stand
34  reply player
      A  Count me in. After tonight, I want to watch the sun come up with my own eyes, just to be sure it still does.
      B  I love you both, but I'm asleep on my feet. Wake me if the sun does anything weird.
35  if A  story   [backdrop 16] Down on the beach the sky turns from grey to lilac to gold. The three of you sit wrapped in one blanket, Lily in the middle, while the sea lights up from its edge.
36  if A  Cory    You know what this is? It's a drink. Orange at the bottom, gold in the middle, pink on top. The First Light. You can only order it before six.
37  if A  Lily    My gran got up for every sunrise. She said you can't stay sad in a day you watched being born. I always thought she was being dramatic.
38  if A  player  I think she was right. Look at us. A few hours ago we were running from a fire, and now none of us can stop smiling.
35  if B  story   [backdrop 19] Your room is cool and quiet. You switch on the lamp and leave it on, without quite deciding to. Across the hall, a door creaks softly open.
36  if B  Sophia  {name}? Are you awake? Can we leave our doors open tonight? Just so I can hear that somebody else is breathing.
37  if B  player  Leave them wide open. And if anyone starts singing in the woods, I'll sing back louder, and much worse.
38  if B  story   She laughs, a soft, tired laugh. The last thing you hear before sleep takes you is the sea, and Sophia humming something badly on purpose.
39  story    [music bgm_possible] [backdrop 19] Morning comes through the shutters in warm stripes, bright and wonderfully ordinary, and with it the smell of coffee and something burning downstairs.
40  player   Please let last night have been another dream. No such luck. There's mud on my shoes, and a fern stuck to my sock.
41  Chris    [backdrop 21] Morning, detective! Breakfast by Chris: eggs, toast, and only a little bit of fire. Don't look so shocked. I'm always on time for eggs.
42  Sophia   He's been up since seven. Up, dressed and cooking, all on his own. I'm choosing to believe it's the shock.
43  Cory     Two hours of sleep, and the sunrise was worth every minute I didn't get. Somebody pour me a coffee, and don't ask me to be charming until ten.
44  Lily     Cory cried at the sunrise. I'm telling everyone now, because otherwise he'll tell it himself, with hand gestures.
45  Sophia   New day, new plan, and it's a normal one. The pool this morning, the beach after, lunch on the seafront. Sun, sand and sandwiches.
46  Chandra  And then the woods. Don't make that face, Sophia. You know it's coming. We all know it's coming.
47  Sophia   Chandra, we left those woods so fast that Cory's flip-flop is still in there. And you want to go back for seconds?
48  Chandra  In daylight! She made fire with her hands, Sophia. You can't see that and then just go to the pool. You always say no first, and then you love it.
49  Isaac    I'd like to go back too. Someone who sings into the dark like that is singing to somebody. I'd like to know who.
50  Chris    I'm in if Chandra's in. Mostly so I can scream first this time, on purpose, and get it out of the way.
51  Lily     Fine. But in daylight, in real shoes, and if she offers anybody anything to eat or drink, we politely say no.
52  Sophia   Maybe. I'm saying maybe. In daylight, for ten minutes, and if anything so much as glows, we turn round and walk straight back out.
53  player   I voted last night, and I'd like to know if I voted right. A careful maybe, then, and I'll stick to you like sunscreen, Sophia.
54  Sophia   Deal. And a new rule until lunch: nobody mentions last night. Not the woods, not the singing, not the fire. We are having a normal morning.
55  Cory     A normal morning. I can do normal. I'm still finding ferns in my socks, but I can absolutely do normal.
56  story    Through the shutters, from somewhere past the wall, a bird calls three low notes that rise and fall. Lily puts down her cup. It's the tune from the clearing.
57  end
