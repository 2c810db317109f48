-- Chapter 8: the first night on Isla Rubra. Getting ready at number nine, dinner at the Driftwood, and a party on the beach under the moon, with Sophia and then with Chris.
chapter 8
title " After Dark"
music bgm_calm_night

0   story    [backdrop 21] Half past five at number nine. The light through the shutters is still hot and white, and the twenty minutes are going the way they always go with seven people and one bathroom.
1   Cory     Nobody panic, but I've changed my shirt. Same flamingos, different sunset behind them. This is my evening flamingo.
2   Lily     I put on a cardigan. That's my whole transformation. I'd like it written down somewhere that I was ready first.
3   Chandra  Isaac! Gold hoops or the giant pineapple earrings? Babe, you can't say both. You said both. Both it is. You're a genius.
4   Isaac    I wasn't choosing, I was being consulted. I've learned that the consulting is the important part.
5   Sophia   Nineteen minutes! I'm on the porch with a torch, plasters and bug spray. Where is Chris? No, don't answer. Chris is in front of a mirror.
6   Chris    Twenty-six minutes. That's an artistic twenty with a short encore. Look at this shirt and tell me it wasn't worth the wait.
7   story    The seven of you wander up the shell lanes and through the village as the sun drops toward the sea, Cory swinging the jug, until the road runs out at the edge of town.
8   story    [music bgm_possible] [backdrop 23] On the last bend, in long gold light, stands the Driftwood: a wooden bar on a deck above the sand, a grill breathing smoke, and a sign cut from sea-bleached wood.
9   Chandra  Tiki torches, fairy lights, bar stools like little red mushrooms, and a barbecue smoking away like it has opinions. I love this place. I've decided.
10  story    A waiter with a pencil behind each ear sweeps you to a long table by the rail and hands out menus chalked on little boards of driftwood.
11  Sophia   Everything on here sounds good, which is a problem, because I can't rank it. Somebody else order first, please. I'll copy whoever looks happiest.
12  story    [choice] The waiter plucks a pencil from behind one ear and points it at you first, and six hungry faces wait to see how brave you're feeling. What will it be?
      A  Grilled fish, straight off the boat
      B  The biggest burger on the board
      C  Coconut curry, extra spicy
13  reply player
      A  The grilled fish, please, whatever came in on the boats today. I want to eat the island, not just look at it.
      B  The biggest burger you've got, with everything on it. Three days of ship food, and I'm hungry enough for two.
      C  The coconut curry, as hot as the kitchen dares to make it. If I cry, everyone pretend it's the view.
14  Chris    Great choice. I'm having a bite of it, by the way. Whatever you order, wherever we eat, that's the rule.
15  story    Sophia, true to her word, orders whatever you ordered. The food comes fast and hot on wooden boards, and for a few happy minutes nobody says anything but "mmm".
16  Cory     Look at that bar. Forty bottles of rum and a man who knows every one of them by name. Excuse me. I have to go and learn things.
17  Lily     Give it five minutes. He'll come back with a secret recipe or a lifetime ban, and I'd be proud of either.
18  story    At the bar Cory leans in, talking with both hands. The bartender laughs, pours, shows him a trick with a lime, and then, at a single word, stops pouring.
19  Cory     He's brilliant. He taught me three rum tricks. Then I asked him for a Robert the Red, and he put the bottle down and said, "Not in this house."
20  Isaac    That's strange, though, isn't it? This island sells his face on maps and mugs, and the man who pours the rum won't even say his name.
21  Sophia   Can we please leave the pirate out of dinner? I'm eating a whole meal for once, and I'd like it to stay eaten.
22  player   One weird thing, and then I'll stop, I promise. Before dinner, at the pool, I saw a green light out in the woods. Just once, and then it was gone.
23  Chris    A mysterious green light on a pirate island. The detective strikes again. Was it standing next to a mysterious shawl?
24  Lily     Fireflies, probably. Or somebody's torch. Woods are allowed to have people in them, even on islands with pirates.
25  story    The waiter, clearing your plates, glances up at the hills going dark behind the town. Nobody goes into those woods after dark, he says, quite cheerfully. Nobody from here.
26  Chandra  You heard him. "Nobody from here." Which means people who aren't from here do. People like us. I'm just saying.
27  story    Then, from somewhere down the beach, a pair of speakers starts to thump, and bass rolls up the sand like faraway thunder.
28  Chandra  Is that a party? Is there a beach party? There's a beach party! The sun's nearly down, the sand's still warm, and every one of us is going.
29  Sophia   Strangers, at night, on a beach I don't know. Every part of me wants to go home and hug the duvet, so I'm coming. Obviously.
30  player   Same rules as the ship, then. Two squeezes and we're gone, no questions asked, and nobody gets to call it a fuss.
31  Sophia   Same rules. And one squeeze still means Chris is dancing, so brace yourself, because Chris is always dancing.
32  Chris    I'll have you know my dancing has improved. I've been practising in the shower. The shower is a very harsh critic.
33  Cory     One for the road, everybody. I talked the bartender into a Lily Pad, island edition. Same green, twice the lime.
34  Lily     You've franchised me. One day on this island, and I'm already a chain. I'm going to need a lawyer.
35  story    You pay, leave a tip that makes the waiter bow, and follow the bass downhill along the road, your sandals in your hands and the sea glittering below.
36  story    [music bgm_party_tropical] [backdrop 24] On the main beach a bonfire roars in a ring of stones, coloured bulbs swing between two palms, and a few barefoot strangers dance round it under a huge white moon.
37  Chandra  Isaac! Dance with me. No, don't think about it first. Thinking is banned until sunrise. Hips only.
38  Isaac    Thinking is banned. Got it. But isn't not thinking just another kind of thinking, if you think about it?
39  Cory     Cocktail tent, up by the road. Lily, come and supervise me. You're the only person on this island I ever listen to.
40  Lily     I'm coming to make sure you don't name anything else after me. One swamp drink is enough for a lifetime.
41  Chris    Drinks for the rest of us, then. Back in five minutes. Real minutes, Sophia's minutes. Watch me go.
42  Sophia   He'll be twenty, minimum. So it's just us. I'm having fun. With strangers, at night, on a beach. I keep waiting for my head to notice.
43  story    [choice] The music slides into something slow and warm. Sophia sways beside you, and her hand brushes yours in the firelight. What do you do?
      A  Sit with me, best friend        => sophia_friend +1 "Sophia Friend +1"
      B  Dance with me, Sophia           => sophia_love +1 "Sophia Love +1"
44  reply story
      A  You pull her down onto the cool sand beside you, away from the speakers, and she leans her head on your shoulder the way she has a hundred times in Hadley Hall.
      B  You hold out your hand. She stares at it, then at you, and then she takes it, and the two of you sway together while the fire throws sparks at the moon.
45  story
      A  She tells you about the ship, and the pills, and how loud her head has been, and how it's quieter tonight. You just listen, and that seems to be all she needs.
      B  Halfway through the song she rests her forehead on your shoulder and laughs, breathless. "You can't just do this to me," she says. She doesn't let go.
46  Sophia   I need water, and I need to find Lily before Cory names a cocktail after her eyebrows. Stay right here. Don't move.
47  story    She disappears round the far side of the fire, and you're alone for about eight seconds before a familiar voice bellows over the music behind you.
48  Chris    Drinks! Sixteen minutes. That's practically early, for me. Where's Sophia? I brought her the pink one with the little sword in it.
49  player   She's gone to rescue Lily from the cocktail tent. It's just you and me now, Chris, and far too many drinks.
50  Chris    Just us, then. So, detective, two options. The limbo contest over there, which I'll win, or a walk down by the water, which I'll also win somehow.
51  story    By the speakers a man with a bamboo pole is shouting for limbo champions. Beyond the firelight the sea lies quiet, silver and empty under the moon.
52  story    [choice] Chris hands you a drink and waits, his grin a little less sure of itself than usual. What do you say?
      A  Limbo. You're going down, Chris  => chris_friend +1 "Chris Friend +1"
      B  Walk with me by the water        => chris_love +1 "Chris love +1"
53  reply story
      A  You drag him to the limbo pole. He survives three rounds on pure showmanship and goes down on the fourth like a felled tree, to the loudest cheer of the night.
      B  You leave the fire behind and walk where the foam runs up the sand, your shoulders bumping, the music fading to a heartbeat behind you.
54  story
      A  A retired dentist called Gus wins the whole thing. Chris shakes his hand, demands a rematch and calls it his finest defeat since the tractor.
      B  Chris goes quiet, which never happens. Then he takes your hand, carefully, checking that it's allowed, and you let him, and neither of you mentions it on the way back.
55  story    A piercing whistle cuts through the music: Chandra, standing on a cool box by the bonfire, waving both arms like she's landing a plane.
56  Chandra  Everybody! Bonfire! Right now! Isaac found marshmallows, and I've found an idea, and only one of those is safe.
57  Chris    I don't like it when she has ideas. Her last idea cost five dollars and put buried treasure under a swimming pool.
58  Lily     She's got the fork face. The face she had the week all the forks in Hadley Hall went missing.
59  story    You head for the fire together. Beyond the palms the woods rise black, and from somewhere inside them, under the music, comes one long note that belongs to no song.
60  end
