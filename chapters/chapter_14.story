-- Chapter 14: the beach party after sunset with Crystal. Dancing or the fire pits, a quiet talk with Crystal by the water, a walk back from the bar with Isaac, Lily tells Sophia she is nobody's project, and bedtime at number nine.
-- Frame 61 has two blocks: the player's answer, or Isaac's line if a tap comes first. Frame 62 follows either.
-- Frames 73 to 78 have two paths: Chandra and Isaac's invitation when both love scores are above 0, otherwise goodnight. The else blocks stand straight after their if blocks, frame by frame.
chapter 14
title "  Stay a Little Longer"
music bgm_possible_tropical

0   story    [backdrop 16] The sun is sliding into the sea, and the sky over the beach fades from gold to rose to plum, like a lamp being turned down.
1   story    [backdrop 24] By the first stars the beach is throwing a party: coloured bulbs strung from palm to palm, speakers thumping on the sand, a bonfire the size of a garden shed.
2   Crystal  Look at all those little lanterns strung between the trees, and not one flame among them. However do you light them?
3   Chris    Fairy lights, Crystal. They run on batteries and optimism. Mostly batteries.
4   Cory     The bar at number nine has gone mobile! One cool box, one deckchair, and one ankle up on a pile of towels, just as Crystal prescribed.
5   Lily     She told you to walk gently, Cory. She didn't tell you to open a business.
6   Chandra  Crystal! Have you ever been to a beach party before? A proper one, with a bonfire and terrible music and Chris?
7   Crystal  Once. There was a fiddle and a drum, and a great fire on this very beach, and we danced until the tide came up and stole our shoes.
8   Isaac    On this beach? It must have been quieter then. Only the fire and the dark.
9   Sophia   Tonight, for once, there is no plan. I'm trying something new called seeing what happens, and I already hate it.
10  Chris    Then I'll plan. Dancing by the speakers, where I'm a legend, or the fire pits, where people sit on logs and talk about their feelings.
11  Lily     The fire pits have marshmallows, Chris. Stop making them sound like a support group.
12  story    [choice] On one side the speakers pound and the dancers jump as one; on the other, little fire pits glow soft and gold. Everybody looks at you. Where to?
      A  Into the dancing, all of us       => popularity +2, lily_friend +1 "Lily Friend +1"
      B  The fire pits, somewhere quieter  => popularity +1, sophia_friend +1 "Sophia Friend +1"
13  reply player
      A  Dancing! Everybody up, no excuses. Chris, it's time the whole island saw this legendary dancing of yours.
      B  The fire pits. Somewhere we can hear ourselves think, and toast marshmallows without losing an eyebrow.
14  Lily
      A  I'm dancing. Yes, me. Stop staring, all of you. I've decided to be surprising this holiday.
      B  [speaker Sophia] Oh, thank goodness. I love a party. I just love it best from twenty metres away, holding a marshmallow.
15  Cory     Off you go, all of you. I'll hold the fort: me, my deckchair and my cool box, selling happiness by the cup.
16  if A  story    [music bgm_party_tropical] You dive in among the dancers just as a new song drops, and the bass hits you in the chest like a warm wave.
17  if A  story    Chris throws himself into it, all elbows and confidence, and the strangers nearest him make room out of respect, or fear. Mostly fear.
18  if A  story    Crystal hangs back at the edge for a moment. Then she lifts her hem and dances something old and stately, all turns and little bows.
19  if A  Lily     Look at her. She's dancing like it's a ball in some old film, to a song about a nightclub, and she's still better at it than Chris.
20  if A  story    Lily takes Crystal's hands and copies her, turn for turn, and for one whole song she laughs out loud, the big, unguarded laugh none of you has heard since winter.
21  if A  player   Lily! You're dancing! Lily is dancing! Sophia, look, quick, before she notices we've noticed!
22  if A  Sophia   I'm seeing it, I'm filming it, and I'm going to play it at her wedding. Don't stop, Lily, you're doing brilliantly!
23  if A  story    The song ends. Crystal sweeps a deep curtsy to Lily, then to Chris, then to you, like a lady thanking every guest at a ball.
24  if A  Chris    Out-danced by a woman in a long dress, and by Lily. I need a drink and a long, quiet think about my life.
25  if A  player   I'll come and find you at the bar. I need some air first, and about a litre of water.
26  if A  story    When you look back, Crystal is gone. Far down the shore, past the last string of lights, a lone figure walks toward the dark trees. You follow.
16  if B  story    The fire pits sit in a ring further down the sand, with driftwood logs for benches. Out here the music sounds like it's coming through a wall.
17  if B  story    Sophia produces a bag of marshmallows and a bundle of skewers from her beach bag. Of course she does. They were on a list.
18  if B  story    Crystal sits closest to the fire, turning her marshmallow above the coals with enormous care, like an experiment that might explode.
19  if B  Lily     Patience, that's the trick. Slowly, and never too close. My gran did them just like that. She said a burnt marshmallow was a crime.
20  if B  story    Crystal's marshmallow comes out golden all over. She eats it in tiny bites with her eyes shut, like a taste she'd forgotten existed.
21  if B  player   Crystal, that's the most perfect marshmallow I've ever seen. Lily, I'm sorry, but you've been replaced.
22  if B  Sophia   This is the best bit of any party. Sitting down, being warm, hearing each other. I'm putting it on every itinerary from now on.
23  if B  story    Chris drops onto the log beside you, out of breath and glowing, with sand up to his knees and somebody else's flower tucked behind one ear.
24  if B  Chris    I danced, I conquered, and I was out-danced by a man of about seventy. Budge up. I need a marshmallow and some emotional support.
25  if B  player   I'll fetch you a drink from Cory's cool box. I could use a walk anyway.
26  if B  story    Halfway to the cool box you see that Crystal's log is empty. Beyond the last of the lights, someone in a long dress walks alone toward the woods. You follow.
27  story    [music bgm_calm_night] [backdrop 25] Away from the lights the beach turns silver and still, and small green lights drift in and out of the bushes at the edge of the woods.
28  story    Crystal stands where the last of each wave slides back, gazing out over the water the way she did at sunset.
29  Crystal  You followed me. Most people let a stranger wander off into the dark. I'm glad you aren't most people.
30  player   You left so suddenly. Are you all right? Parties can be a lot.
31  Crystal  It was lovely. Too lovely, perhaps. The last time I danced on this sand, I was waiting for somebody, and tonight I forgot for a moment that I still am.
32  player   Waiting for who? Did they come?
33  Crystal  He always came. He'd row in at moonrise with his boots full of sea, laughing at nothing. Right up until the night he didn't.
34  story    A wave runs up over her bare feet and slides away again. The moonlight is very bright, and the hem of her dress doesn't look wet at all.
35  Crystal  Sophia tells me you're all climbing to the old temple tomorrow. May I come? There's something up there I lost a long time ago.
36  player   Of course you can come. What did you lose? It isn't a key, by any chance?
37  Crystal  You have a clever face. Yes. A key. Someone carried it up that hill one night, and in all the years since I've never been able to bring it down.
38  story    Out on the dark water something creaks, like rope pulled tight, though the only boat in sight is an old canoe drawn up on the sand. Crystal doesn't turn to look. She only smiles.
39  story    [backdrop 24] Then the music swells back along the beach, and Crystal takes your arm and walks you toward the lights as if nothing were strange.
40  Chandra  There you two are! We thought the sea had got you. Crystal, come here. I've made up a dance, and this lot refuse to learn it.
41  Crystal  I should be honoured. Show me, and go slowly. My feet learned their dances long before yours were born.
42  story    Chandra's dance is mostly pointing at the sky and shouting "Hey!" Crystal learns it at once and performs it with such dignity that Chandra has to sit down.
43  player   Everybody, news: Crystal's coming up to the temple with us tomorrow. She asked, and I said yes.
44  Sophia   Oh, good! Crystal, do you eat sandwiches? Any dietary things? I'm adding you to the spreadsheet right now.
45  Crystal  I'll eat whatever your spreadsheet tells me to, Sophia. I've never been on one before. It sounds very grand.
46  Lily     It isn't grand. It's a list with colours. But being on it means she likes you, so congratulations.
47  Chris    Somebody fetch drinks before the bonfire eats us all. Not me. I've been out-danced tonight, and I'm in mourning.
48  player   I'll go. Shout your orders, and nobody say "surprise me". Cory takes that as a dare.
49  Chandra  Something pink and fizzy for me! Isaac, babe, go and help. You keep wandering off to stare at the sea anyway.
50  story    At the cool box Cory isn't serving anyone. He's watching Lily across the sand, laughing at something Sophia said, and doesn't hear the two of you come up.
51  Cory     Customers! Pink fizz for Chandra, two Crystals, and a water with lime for Sophia that she'll swear she never ordered.
52  Isaac    You weren't watching for customers, Cory. You were watching Lily. I notice things. It's most of what I do.
53  Cory     Isaac, I've hovered so long she says I count as weather. Take the drinks. Not a word, or I name a cocktail after you.
54  story    You head back with an armful of cold cups. Isaac walks slowly, the way he always does, listening for something the rest of you can't hear.
55  Isaac    Can I ask you something? It's a strange question, and this is almost certainly the wrong moment for it.
56  player   Isaac, when has the wrong moment ever stopped you? Go on.
57  Isaac    Crystal talks about this island like someone who's been waiting on it for years and years. Can a person wait so long they forget how to stop?
58  story    He isn't quite looking at you. The firelight catches his face, and you can tell he has carried that question around all evening.
59  Isaac    Sorry. Chandra says I ask big questions when people only want to carry drinks. She also says you're easy to talk to. Annoyingly, she's right.
60  story    [choice] Isaac waits, two cups sweating in his hands and the sea hushing behind him. How do you answer him?
      A  I think you can, Isaac
      B  You'd be worth waiting for, Isaac  => isaac_love +1 "Isaac Love +1"
61  reply player
      A  I think you can. After long enough you stop waiting for the person and keep waiting anyway, because it's the only thing left you know how to do.
      B  I don't know about her. But if the someone were you, Isaac, I think I could wait a good long while. At least until these drinks get warm.
61  Isaac
      A  That's sadder and truer than anything in my philosophy books. I'm going to be thinking about it all night, and it's entirely your fault.
      B  {name}, are you flirting with me? While I'm holding Chandra's pink fizz? ...I'm not complaining. I'm just taking notes.
62  story    The two of you walk the rest of the way back to the fire side by side, the ice clinking in the cups and the question walking with you.
63  Chandra  Drinks! My heroes! Babe, you two took ages. Did you solve philosophy on the way back?
64  Isaac    Not quite. We got as far as one good question, which is further than most people ever get.
65  story    The party rolls on: the bonfire burning down to red, Chris teaching strangers his dancing, Lily and Cory bickering happily about her sea-monster book.
66  Sophia   Look at Lily. Wherever we went tonight, she was right in the middle of it, laughing. This trip is working. We're getting her back.
67  Lily     I heard that, Sophia. I know what this trip is for, and I'm grateful. But I'm not a project. I'm just sad, and on holiday.
68  Crystal  I'll say goodnight here, before the fire goes out. I'll find you in the morning, by that great blue pool of yours.
69  story    She slips away between the palms toward the dark line of the woods, and by the time anyone thinks to offer to walk her home, she's gone.
70  Chris    Isaac kept asking where she lives, and I kept telling him to drop it. Truth is, none of us knows. I couldn't find that house again with a map.
71  Chandra  Tomorrow's problem. Tonight's problem is that my feet hurt, and Isaac has to carry me home. Don't you, babe?
72  story    [backdrop 21] Number nine is quiet and cool after the fire, and you all stumble in together, sandy, sleepy and smelling of woodsmoke.
73  if chandra_love > 0 and isaac_love > 0  Chandra  Wait. Don't go up yet. Isaac and I have been talking, the way we talk about everything. About you, mostly.
73  else  Chandra  That's it. I'm officially dead. Bury me in the hammock. No, wait, Lily's got the hammock. Bury me in a bed.
74  if chandra_love > 0 and isaac_love > 0  player  About me? You both look very serious. Should I sit down, or start running?
74  else  story  The others straggle off toward the stairs: Lily with her book, Cory limping with a hand on every wall, Isaac steering a yawning Chandra.
75  if chandra_love > 0 and isaac_love > 0  Isaac  Chandra told me about last night by the fire, and tonight, walking back with the drinks, I understood her. We'd both like you to stay. Only if you want to.
75  else  Chris  Night, detective. Big hill tomorrow. Try to dream about something that isn't pirates, or temples, or Crystal's tea.
76  if chandra_love > 0 and isaac_love > 0  player  I was hoping one of you would ask. Since the fire, Chandra, and since the walk back, Isaac. Yes. I'd like that very much.
76  else  Sophia  Alarms are set for seven. All three. And if you hear anyone calling out on the beach tonight, it's a seagull. Say it's a seagull.
77  if chandra_love > 0 and isaac_love > 0  Chandra  Then come on, before Sophia does a headcount. And babe: no philosophy tonight. Not one single question.
77  else  player  It's a seagull, Sophia. Definitely a seagull. Sleep well.
78  if chandra_love > 0 and isaac_love > 0  story  Isaac takes one of your hands and Chandra the other, and the balcony door closes softly behind the three of you. Near dawn you tiptoe back to your own room, smiling.
78  else  story  One by one the lamps of number nine click off, the last of them yours, and high on the dark hill, out of sight, the temple waits for morning.
79  end
