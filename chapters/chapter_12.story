-- Chapter 12: the storm breaks in the woods. Cory's ankle, Crystal's roots, shelter in her old house, the chained chest, and a cup of tea that Chandra finds far funnier than Sophia does.
chapter 12
title " A House in the Rain"
music bgm_beautiful_mystery

0   Crystal  [backdrop 26] You may as well come out of my ferns, all seven of you. The afternoon sun is still high in my trees, and the rain is coming all the same.
1   story    She's looking straight at your hiding place, calm as a heron at the edge of a pond. Thunder rolls over the hill, so low you feel it in your teeth.
2   Chandra  She can see us. How can she see us? I'm a champion hider. I once hid from my entire family for a whole afternoon.
3   Crystal  You hide very loudly, my dear. Come out. There's no shame in being curious, only in being caught in the rain.
4   story    Then the rain arrives all at once, falling silver through the shafts of sunlight. In seconds the path is a stream and the ferns lie flat beneath it.
5   Sophia   This is why I said ten minutes! Ten! Everybody hold hands, nobody get lost! Where's the path? Where is the path?
6   Cory     This way, I saw it, it's just down here, past the big...
7   story    [sound sfx_thud] Cory's foot finds a root slick with rain. He goes down hard in the mud, and the noise he makes is half a yelp and half a word Sophia won't repeat.
8   Cory     My ankle. Oh, that's bad. That's really very bad. Nobody look at it. I can feel it looking back at me.
9   Lily     Cory! Don't move. Let me see. It's swelling already. You lost one flip-flop in these woods last night, and you came back in your spare pair? You absolute idiot.
10  Chris    I can carry him. Cory, you weigh about the same as the cool box, don't you? Tell me you weigh about the same as the cool box.
11  Crystal  Wait. Let me look before anybody lifts anything. Hold still, and trust me a little.
12  story    She kneels in the mud beside him, quite untroubled by the rain, and takes from her pocket a handful of roots, pale and knotted like old fingers.
13  Isaac    What are those? I've never seen anything like them, and I once sat through a whole botany lecture by accident.
14  Crystal  Island roots. The old islanders used them for sprains and burns and broken hearts. I only have enough here for the first.
15  story    She crushes them between two flat stones into a paste as green as new leaves and spreads it gently around Cory's ankle.
16  Cory     It's cold. It's really cold. Oh. Oh, why is that working? Why does it feel better already?
17  Crystal  Because the island is kind to those it likes, and it seems to like you. Now. Can you stand?
18  Cory     I can nearly stand. Lily, can I lean on you? Purely for medical reasons.
19  Lily     Lean. Just don't make it weird. It's already weird. Lean anyway.
20  player   Thank you. Really. And sorry for hiding in your ferns. And for the staring. And for last night, while we're at it.
21  Crystal  My name is Crystal. And you must be the ones who ran through my woods last night like a herd of startled deer.
22  Chandra  In our defence, you were setting the air on fire. With your hands. And it was green!
23  Crystal  So I was. We can talk of that somewhere dry. My house isn't far. Bring your friend, and mind the roots.
24  story    She leads you off the path and through a curtain of vines, the rain drumming on the leaves above you and the sun still glittering through it.
25  Sophia   We're following a stranger deeper into the woods, in a storm, with a wounded man. I'm against this. I'm coming, but I'm against it.
26  story    Then the trees part, and an old house rises out of the rain: tall windows, a deep porch, shutters streaming, and candlelight glowing behind the glass.
27  Sophia   [music bgm_calm_night] [backdrop 3] Oh. Oh, it's warm in here. And dry. I take it back. I take back everything I ever said about following strangers.
28  story    Dark wood panels, green damask on the walls, candles in brass sconces. In the corner a tall clock stands silent, both its hands pointing straight up.
29  Crystal  Sit, all of you, and let the candles warm you. Nobody has dripped on these floors in a very long time.
30  Isaac    Do you live out here alone? So far from everything?
31  Crystal  I do. I like the quiet. The trees never ask where I've been, and I've long stopped asking them their age.
32  Chris    This place is unbelievable. Cory, look at that painting. A proper old ship, every sail full, and not one waterslide on deck.
33  Cory     From down here it's a blurry ship, but I believe you. My ankle is up on a velvet cushion. I may never leave.
34  Chandra  And the lady in red, up there in the portrait. Crystal, she has your face. I don't mean she looks like you. I mean she has your face.
35  Crystal  So I've been told. Families keep their faces a great deal longer than they keep their fortunes.
36  story    On the round table, beside the candelabra, sits a small wooden chest bound in an old iron chain and fastened with a lock of carved green stone.
37  player   Is that lock made of jade? Isaac, you were right. This island really does keep being green at us.
38  Isaac    Told you. The island has a colour scheme, and we're all standing in it.
39  Chandra  Before anyone says anything else spooky: photo. This house is too good, and we all look like drowned cats.
40  story    [followers] Seven of you dripping in the candlelight, Cory's ankle raised on its cushion like a trophy. Crystal steps out of the frame, smiling. One bar of signal, and it's on Glimpse.
41  Crystal  Those little glass boxes of yours. Everyone carries one now. What do you do with all those pictures?
42  Chris    We show them to strangers, so they know we're having fun. Said out loud, that sounds a bit sad.
43  Lily     It sounds very sad, Chris. Keep doing it, though. We need the followers.
44  Chandra  Crystal. The chest. I have to ask, or I'll burst. What's inside? Gold? Letters? Bones? Please say bones.
45  Crystal  It came down to me from a famous ancestor. You'll have seen his ship already, painted on the sign at the quay.
46  Chandra  Robert the Red? You're related to Robert the Red? Isaac, she's pirate royalty. I'm sitting on pirate royalty's furniture.
47  Crystal  In a manner of speaking. The chain was his, and the lock. I know where the key lies, but it has been out of my reach for longer than you'd believe.
48  Sophia   I'm sorry, it's a beautiful chest. But every story about that man ends with somebody dead at the bottom of a hill.
49  Crystal  Not every story. Only the ones people like to tell.
50  Sophia   [music bgm_beautiful_mystery] Every candle in this room just leaned toward that chest, all at once. I saw it. I'm going to call it a draught and never think about it again.
51  story    Nobody answers. The flames stand straight again, the rain rattles the window, and Crystal rises and smooths her skirts, her face giving nothing away at all.
52  Crystal  You're all chilled to the bone. I'll make tea. My own blend: roots, leaves and a little wild honey.
53  story    She brings it on a tray of mismatched china. The tea is dark as river water and smells of woodsmoke and something sweet you can't quite name.
54  Cory     I know, Lily, I know: if she offers, we politely say no. But my ankle says yes, and my ankle outranks you. I'll take two.
55  story    [choice] Crystal holds a cup out to you on its little saucer and waits with a patient smile. Six friends watch to see what you'll do.
      A  Drink it. It smells wonderful
      B  I'll let it cool a bit
56  reply story
      A  You drink. It's hot and earthy and sweet, and warmth runs all the way down to your toes, like a small fire lit somewhere under your ribs.
      B  You thank her and wrap your hands around the cup to let it cool. It warms your fingers beautifully, and somehow never quite reaches your lips.
57  Crystal  I'm glad some of you were brave enough for my tea. I really ought to mention, before anyone finishes a cup, that it's poisoned.
58  story    The room goes silent. Chris freezes with his cup halfway to his mouth. Cory, already on his second, makes a very small, very high noise.
59  Sophia   What? What?! Everybody spit it out! Is there an antidote? I knew it. I knew it the second we walked through that door.
60  Isaac    Wait. Why would she tell us? Poisoners don't usually announce it. That would be terrible poisoning.
61  story    For one long moment Crystal's face doesn't move. Then she laughs, a bright, delighted peal that doesn't belong in the gloomy room at all.
62  Crystal  Oh, your faces! Forgive me. It's only tea, roots and honey. I haven't had company in so long, I'd forgotten how much fun it is.
63  Chandra  That was evil. Genuinely evil. Sophia, your face! I respect it so much. Crystal, please teach me everything you know.
64  Sophia   It isn't funny to everyone, Chandra. My heart is still going like a drum, and you're laughing at it. I'm going to lie on this rug until it stops.
65  player   Breathe with me, Sophia. In for four, out for four. There. Nobody's poisoned, and nobody's laughing now. We're all right.
66  Cory     All right? I'm better than all right. Two cups, and my ankle's barely sore. What is in this stuff?
67  Crystal  [music bgm_calm_night] The island's kindness, and a little of mine. Drink up. The storm will pass soon. They never stay long here.
68  Lily     You're very strange, Crystal. I mean that as a compliment. Mostly.
69  Crystal  I'll take mostly. It's more than most people give me.
70  story    Outside, the rain softens to a patter. Cory dozes on his cushion, and Chandra looks across at Sophia on the rug, opens her mouth to say something, and closes it again.
71  story    You set your cup down beside the chest, and that is when you see it. The jade lock is glowing, faintly, like an ember remembering it was once a fire.
72  end
