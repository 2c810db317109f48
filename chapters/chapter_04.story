-- Chapter 4: the last day at sea. Followers, a morning visit from Chris, the old woman's warning remembered, a concert, and the island at dawn.
chapter 4
title " What Was Never Yours"
music bgm_calm_night

0   story    [backdrop 12] Nine o'clock, and sunlight leaks in gold around the edges of the porthole blind. Your feet still ache from the dancing, and your phone has been lighting up since dawn.
1   player   Morning, phone. Show me what the whole ship got up to while I was asleep.
2   story    Glimpse is full of last night from half the ship: blurry lights, Chandra's flaming drink, and Chris dancing, set by some stranger to circus music.
3   story    You open your own profile: {followers} followers on Glimpse. Not bad at all for someone who mostly posts ice cream.
4   story    In the group chat waits the selfie Chris took on the Starlight deck near midnight: the seven of you squashed together, lit pink and gold.
5   story    You zoom in on the dancers behind your heads, one face at a time. Strangers, all of them. No red shawl anywhere.
6   player   One thread of fringe, and no face in any photo. I'm posting this before I think about it any more.
7   story    [popularity +3] [followers] You post it. A minute later the Coral Dawn's own Glimpse account shares it, "Loving those looks, Starlight deck!", and your phone buzzes like a trapped bee.
8   story    [sound sfx_thud] Someone knocks at your door: two thumps, a pause, then one more, the way only one person on this ship knocks.
9   Chris    Morning, celebrity! The ship just shared your photo. I'm in it, so technically I'm famous too.
10  player   You're in it with a face like a startled fish, Chris. A famous fish, I'll give you that.
11  Chris    That's my artistic face. I brought coffee as a bribe. Two sugars, like you took it after dinner, because I notice things. Because I'm wonderful.
12  story    He leans in your doorway, hair still damp, a paper cup in each hand. He looks like someone who rehearsed a sentence on the way here and then lost it.
13  Chris    So. Whole day at sea, the others are still at the buffet, and I'm bored of my own company. Any thoughts?
14  Chris    Fair warning, you're allowed to say "Go away, Chris." Nobody ever has. But you're allowed.
15  story    [choice] He holds one of the cups out to you and waits, and for once in his life Chris doesn't fill the silence. What do you say?
      A  Let's grab Sophia and explore      => chris_friend +1 "Chris Friend +1"
      B  Come in. Stay a while              => chris_love +1 "Chris Love +1"
16  reply player
      A  Best offer I've had all morning. Let's knock for Sophia and go find every secret corner of this ship.
      B  I'm not saying go away. Come in, close the door, and tell me why you're really up this early.
17  if A  Chris   Exploring! I knew you'd say that. Sophia can even bring a deck map, as long as she promises not to laminate it.
18  if A  player  Too late. I'd bet my coffee it's laminated already, with the route marked in highlighter.
19  if A  Chris   Two highlighters. One for the route, one for the emergency exits. That's what makes her Sophia.
20  if A  story   [backdrop 13] Ten minutes later the three of you are out in the bright salt wind, coffees in hand, and Sophia unfolds a map that is, in fact, laminated.
21  if A  Sophia  Not one word. It's waterproof, and we're at sea. It's called being sensible. Climbing wall, library, or the secret sun deck at the bow?
22  if A  story   You do all three. Chris gets stuck halfway up the wall, the library turns out to be one shelf, and the bow is so windy Sophia's hair tries to leave without her.
23  if A  player  This might be my favourite part of the trip so far. Just the three of us, and nowhere to be.
24  if A  Sophia  Mine too. I haven't reached for my pills in a whole hour. That's a record. Don't tell my brain.
25  if A  story   Chris bumps his shoulder against yours and says nothing at all, which, coming from Chris, is practically a speech.
17  if B  Chris   I was hoping you'd say that. The others can keep the buffet. I brought pastries as well. They're only a little squashed.
18  if B  player  A little squashed? Chris, this croissant has been sat on. It's still the best thing I've eaten on this ship.
19  if B  story   He sits at one end of your bed and you sit at the other, and the cabin suddenly feels much smaller than it did a minute ago.
20  if B  story   Chris lifts the blind an inch. The sea flashes silver, and he lets it fall. He's very interested in his coffee, then in the carpet, and then, at last, in you.
21  if B  Chris   Can I tell you something? Last night, on the deck, I wasn't dancing badly by accident. Mostly I was trying to make you laugh.
22  if B  player  It worked. It always works. That's sort of the problem, Chris.
23  if B  story   He laughs, softer than usual, and reaches over to tuck a loose thread back into your sleeve. His hand stays a moment longer than it needs to.
24  if B  Chris   Well. Don't tell the others. I have a reputation as a man with no feelings whatsoever, and I'd like to keep it for at least another week.
25  if B  player  Your secret's safe with me. Mostly. Now hand over the other croissant.
26  story    [backdrop 13] By noon the whole gang has washed up on the upper deck, sprawled across loungers under a sky without a single cloud in it.
27  Cory     Big news. I've been in talks with the pool bartender. Professional talks. He might let me behind his bar this afternoon.
28  Lily     Cory, he said maybe and walked away. I was there. I saw him walk away quite fast.
29  story    You lean on the rail where you stood last night, just painted wood by daylight. Then words you never heard come back to you, every one of them, in her voice.
30  oldwoman  [backdrop 15] On that island lies the captain's key, child, and it was never yours. Keep what was never yours, and you will pay its price to the last coin.
31  Chris    [backdrop 13] {name}? Hey, earth to {name}. You've been staring at that rail for a full minute. Blink twice if the sea has got you.
32  player   Sorry. Miles away. That old woman last night said something to me. Something about a key.
33  Sophia   The shawl lady nobody else saw? Please don't. I've only just got my breathing back, and I'd like to keep it until lunch.
34  Chris    A key to what, the minibar? If she's handing those out, I'd like an introduction.
35  Lily     A passenger with one flaming drink too many. Ships at midnight are full of people saying strange things.
36  Chandra  Forget the spooky grandma, people. Tonight there's a live band on the Starlight deck, and I have a dress that's mostly fringe.
37  Cory     And I'll be famous behind the pool bar by then. Come and find me, and I'll beat whatever you ordered last night. Something worth a name.
38  story    [music bgm_party_tropical] [backdrop 15] Night falls warm and starry, and the Starlight deck fills again, this time for a band with a trumpet, a steel drum and a singer in a white suit.
39  Chandra  Fringe check! Watch, when I spin it goes everywhere. Isaac says I look like a very happy lampshade.
40  Sophia   This is so much better than last night. A real band, proper lights, nobody in a shawl. I can breathe all the way down.
41  story    The singer slows things down. Chandra tows Isaac in, Cory hovers near Lily, and Chris bows low to nobody in particular, just to make Sophia laugh.
42  Lily     Cory, if you're going to ask me to dance again, then ask. You've been hovering long enough to count as weather.
43  Cory     Would you... Yes. Right. Would you like to dance? Again? Please?
44  Chris    Everybody freeze! Group photo, right now, before Cory ruins the moment by talking. Everyone by the railing.
45  story    [followers] The trumpet hits its last high note just as the shutter clicks. You post it to Glimpse, and the hearts roll in before the applause has ended.
46  story    [music bgm_calm_night] [backdrop 12] Past midnight you're back in your cabin, ears ringing, the ship humming softly under your bed like a big sleepy animal.
47  Sophia   Texting you from bed: land tomorrow, breakfast at eight, and your shawl lady is not invited into my dreams. Sleep well.
48  story    [backdrop 13] Just after six you wake for no reason and climb up to the empty deck in your hoodie. The sun is already up and climbing, white and hot on the water.
49  Chandra  Oh! It's you. Thank goodness. I thought you were Isaac. Or worse, Sophia with a clipboard.
50  story    She's leaning on the rail with her sleeves pulled over her hands and an unlit cigarette between two fingers. From her face, the two of them have been arguing for a while.
51  player   Chandra? Since when do you smoke? I've known you for ages and never once seen you with one.
52  Chandra  I don't. Totally don't. Only when I'm nervous, and I'm never nervous. New places just make my hands want something to do.
53  story    [choice] She holds the pack out to you with a crooked grin, like it's the biggest secret on the ship. Menthol. What do you do?
      A  Sure. Just the one                 => popularity +1 "popularity +1"
      B  I'll pass, thanks
54  reply story
      A  You take one. She lights yours, then hers. The first drag is pure menthol and regret, and you cough so hard a gull takes off. Chandra laughs until she has to hold the rail.
      B  You shake your head. Chandra shrugs, lights hers anyway and turns to blow the smoke out over the sea, away from you, which is oddly polite of her.
55  Chandra  You know what? Smoke or no smoke, you're easy to talk to at six in the morning. That's rare. Most people only manage it at midnight.
56  player   [music bgm_possible_tropical] [backdrop 17] Chandra, look. Out there, past the bow. Is that land? Tell me that's land.
57  story    It's nearer than you'd think, like it crept up on the ship in the night: green hills, painted roofs, a striped lighthouse winking in the sun.
58  Chandra  All that green, just sitting out there in the middle of the sea. It looks patient. Like it's been waiting for us for a very long time.
59  end
