-- Chapter 16: inside the temple. Lily and Sophia keep the door, Chris and the arrow, Isaac and the trapdoor, the way down with Crystal and Chandra, Robert's gold heaped in the dark, and the jade key on its altar.
-- Frames 47 to 54 have two paths: option A, Crystal goes down first and Chandra follows her; option B, the player goes down with Crystal. Both meet again below at frame 55.
chapter 16
title "What Was Hidden"
music bgm_beautiful_mystery

0   Lily     [backdrop 28] The sun's cooking the back of my neck, and three steps in there it's night, with a green glow at the bottom. I'm not going in. Somebody has to stay out here and be sensible.
1   Sophia   Then I'm staying with Lily. Not to look after her. She made that very clear last night. Because I'm scared, and I'd like the company.
2   player   That's brave too, Sophia. Keep your phones on, both of you. If we're not out in an hour, come and rescue us with the emergency bag.
3   Chris    Crystal, Chandra, Isaac, the detective and me, then. The brave ones, or the stupid ones. We'll find out which in about five minutes.
4   story    [backdrop 27] Inside, the air is cool and smells of old smoke and wet stone. Torches burn on two carved pillars, and between them a great face gazes down at you with eyes of green jade.
5   Chandra  Nobody told me the temple had a face. With glowing eyes. And I'm the only one screaming. Inside. I'm screaming on the inside.
6   Isaac    Because it's beautiful, Chandra. Look at it. Somebody spent years carving that face, and they wanted it to be watching whoever walked in.
7   Crystal  The old islanders called him the Keeper. Whatever was brought up this hill was given to him. Whatever you do, don't touch his altar.
8   story    Your footsteps echo into the dark corners. Clay pots stand on either side of the altar, and carved serpents coil up the pillars toward the torches.
9   Chris    Those pots, though. Pots in temples always have treasure in them. It's the first rule of every adventure film ever made.
10  Chandra  Chris. She literally just said don't touch anything. I heard her. The Keeper heard her.
11  Chris    She said don't touch the altar. The pot is next to the altar. That's a completely different legal situation.
12  story    He lifts the lid of the nearest pot. There's nothing inside but dust, and under his foot, very quietly, a stone goes click.
13  Crystal  Chris! Get down!
14  story    Crystal moves faster than anyone you've ever seen, catches Chris by the collar and pulls him flat to the floor. Something hisses over your heads and smacks into the far pillar.
15  story    An arrow, old and black, quivers in the stone where Chris's head was a heartbeat ago. A second one clatters off the wall and skitters away across the floor.
16  Chris    I'm fine. I'm on the floor of a temple, and I'm fine. Crystal, you saved my life. Isaac, next time you ask a question, I'm listening. Every word.
17  Crystal  Old stones have long memories, and they don't care for thieves. The next time I say don't touch, Chris, touch nothing at all.
18  Chandra  He doesn't get a next time. Chris, you're banned from pots. All pots. Forever.
19  player   Everyone, just stand still for a second and breathe. Look where you're putting your feet before you put them anywhere.
20  Isaac    I'll hold you to that, Chris. First question: what else in here clicks? I'm stepping back, very carefully, to admire this face from somewhere safe.
21  story    Isaac takes one careful step backwards, then another, and on the third the floor tips under his heel like a seesaw.
22  Isaac    Whoa. Whoa, whoa, whoa! That's not the floor! That is definitely not the floor!
23  story    With a long scrape of stone on stone, a square slab beside the altar slides away into darkness. Chandra grabs Isaac by the belt and hauls him back from the edge.
24  Chandra  Babe! You stepped on the temple! You can't just go around stepping on temples!
25  Isaac    I stepped on one stone, very gently. It turns out to be the stone that opens the floor. I'd like it noted that I was being careful.
26  story    Where the slab lay there is a square hole, and in it a flight of narrow steps going down into the dark. A cold breath rises out of it, smelling of deep earth and the sea.
27  player   A trapdoor. There's another floor under this one. Crystal, is that where it is?
28  Crystal  Yes. I can feel it from here, the way you feel a fire in the next room. It's down there. It has always been down there.
29  Chris    Great. A secret staircase in a booby-trapped temple. Who wants to go first? Not me. I've already been shot at once today.
30  Chandra  I'm texting Sophia. "Sorry about the timer, and the tea. You're braver than me and I was a pig about it." And there's no signal. Of course there's no signal.
31  Isaac    My phone torch doesn't reach the bottom. I can't even see where the steps stop.
32  story    You lean over the opening. The steps are worn into dips by feet long gone and slick with damp, and far below something glints green, like an eye opening.
33  Crystal  Listen to me, all of you. I've waited a very long time for this door. What lies down there is mine to face. I'll go down alone.
34  Chandra  Alone? Into a trap hole? Crystal, no. Absolutely not. We just watched the walls try to shoot Chris.
35  Crystal  The walls didn't try to shoot me, my dear. The stones know who I am. They may not know you.
36  Isaac    Stones that know people. I'd love to argue with that, but one of them has just thrown me in the air.
37  story    Crystal steps to the very edge of the hole. The torchlight wavers across her face, and for a moment she looks almost see-through, like smoke in a sunbeam.
38  player   Crystal, wait. How do you know what's down there, if you've never been inside?
39  Crystal  Because he told me, long ago: the Keeper, what not to touch, the serpent stones, the door behind the face. I've said it over to myself every night since.
40  Chris    He? Who's he? I said I'd listen, and I will, but not in here. Tell me outside, in the sun, with a sandwich in my hand.
41  story    Behind you the torches gutter, though there's no wind at all. Chandra grabs Isaac's arm on one side and yours on the other, and holds on tight.
42  Crystal  It's all right. I'm not afraid of the dark. I've spent a great deal of time in it. Stay up here, all of you, where it's safe.
43  Isaac    She's asking you, really. You're the one she talks to. So do we let her go down there on her own?
44  story    [choice] Crystal stands at the top of the stair, one hand already glowing faintly green, and waits for you. What do you tell her?
      A  Go on. We'll wait up here
      B  You're not going down alone
45  reply player
      A  All right. Go carefully, Crystal. We'll be right here at the top, and we'll shout the second anything moves.
      B  No way. You just saved Chris from an arrow, and you're not going down there by yourself. I'm coming with you.
46  Crystal
      A  Thank you. I shan't be long. Whatever is down there has waited for me this long; it can wait a little less.
      B  Stubborn. He was stubborn too. Then come, and step only where I step, and not one stone to either side.
47  if A  Chandra  I know you said wait. I'm not waiting. She just saved Chris, and nobody goes down into that dark alone. Not while I'm standing here.
48  if A  story    Chandra swings down after Crystal's sinking glow. You stay at the top as you said, holding your torch down for her, until the top step tips and pitches you in after her.
49  if A  Chris    Detective! The step just ate you! Are you both all right? Isaac, it's you and me. We hold the fort. We are the fort.
50  if A  Chandra  It's fine! It's just stairs! Very old, very slippery stairs, and... wait. What was that click?
51  if A  story    [sound sfx_thud] Above you the slab grinds back across the hole and slams home with a boom that shakes the whole stair. Dust rains down. The square of torchlight is gone.
52  if A  Chandra  That was the door. That was definitely the door. Babe? Chris? Can you hear us?
53  if A  Chris    We hear you! Isaac's pushing the stone, I'm pushing Isaac, and the stone is winning! Find another way out!
54  if A  story    At the foot of the stair Crystal waits in her own green light. She looks from Chandra to you. "You were holding a light for her, not for me," she says. "That is the right reason to be here."
47  if B  Chandra  Don't bother asking me, because I'm coming too. I was the champion hider of my whole family. Dark places are basically home.
48  if B  story    Crystal goes first, her hand glowing green before her like a lamp. You follow, and Chandra comes right behind you, one hand on your shoulder.
49  if B  story    Above you Chris and Isaac lean over the opening, their phone torches shrinking to two small stars as the stair turns, and turns again.
50  if B  Crystal  Mind the last step. Don't put your weight on it, whatever you do. It's the one that...
51  if B  story    [sound sfx_thud] Chandra's foot finds the last step. Far above, the slab grinds back over the opening and shuts with a deep, final boom.
52  if B  player   Chris! Isaac! Can you hear us? The door's shut! We're all right, but it's shut!
53  if B  Crystal  They hear you, but they can't open it from above, and we can't open it from below. There is always another way out of a place like this, though. Listen.
54  if B  story    In the silence you hear it too: water dripping somewhere ahead, and under it the faintest breath of air moving through the stone.
55  story    The stair ends in a chamber that could be the twin of the one above: the same pillars, the same great face with jade eyes, torches flaring up one by one as Crystal passes.
56  Chandra  It's the same room, built twice. No, wait. Back there in the dark, piled up higher than Chris. Is that gold?
57  Crystal  Coins, cups and chains: everything he took. Leave it where it lies. What he gave is on the altar.
58  story    Gold spills away past the torchlight, black with age, an old shovel upright in the heap. On the altar lies a jade key as long as your hand, a serpent round its bow, glowing faintly.
59  player   I know that key. The flame in the woods made that shape, our first night. It was showing us this.
60  Crystal  It was his. He left it here the night the navy came, with all the rest, and I have been trying to reach it ever since.
61  story    She reaches for it. Her fingers stop a breath above the jade, tremble, and go no further, as if the air over the altar were a pane of glass.
62  Crystal  I can't. I never could. It won't come to my hand. Will you take it for me? Only carry it. Only bring it out into the light.
63  story    You look at the gold heaped in the dark, at the shovel standing in it, and understand at last what the old woman meant by the last coin. Everyone who came here came to take.
64  player   It was never mine, and I'm not keeping it. I'm only carrying it, for you.
65  story    You lift the key. It's heavier than it looks and cool as a pebble from a stream, and the instant it leaves the altar, the whole temple groans.
66  Chandra  That was the building. Buildings shouldn't groan! Why is the floor moving? Crystal, why is the floor moving?
67  story    Along the far wall the floor drops away stone by stone, and the gold pours after it into the dark with a long, rushing clatter. The falling edge is racing toward you.
68  Crystal  This way! Along the serpent stones, the ones with the carvings. Only those. Run!
69  story    You run, leaping from carved stone to carved stone, Chandra shrieking at every jump, while behind you the floor falls away with a sound like far-off thunder.
70  story    A dart whips out of the wall and snaps past your ear, then another at Chandra's heels. Crystal never slows down, and never once looks at her feet.
71  story    The passage climbs, narrows, climbs again, and ends at a wall of carved stone. Crystal lays her glowing hand flat against it, and it swings aside like a door.
72  Chris    You're alive! You came out of the wall! Isaac, they came out of the wall right behind the face!
73  Isaac    Chandra. Babe. Never do that to me again. Is everyone all right? And what's that in your hand?
74  Lily     [backdrop 28] There you are! An hour and ten minutes. Sophia and I talked the whole time, properly, and she nearly came in after you with the emergency bag. All in one piece?
75  Sophia   Chandra, your message came through the second you stepped out. I've read it. Apology accepted. Now why is somebody's pocket glowing green?
76  player   Long story. An arrow, a trapdoor, a heap of gold, a floor that fell away into nothing, and this. A key, carved out of jade.
77  Lily     A glowing key from a haunted temple, in your pocket. That's how every ghost story I've ever read begins, you know. Never how it ends.
78  story    Crystal stands a little apart on the old steps, gazing at your pocket the way someone looks at a letter they have waited a whole lifetime to open.
79  end
