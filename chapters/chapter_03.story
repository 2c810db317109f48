-- Chapter 3: the first full day at sea. An outfit for the evening, dinner and drinks, dancing on the Starlight deck, and a face in the crowd.
-- Frame 4 has two blocks: the outfit reply, or Sophia's line if a tap comes first. Frame 5 follows either.
chapter 3
title "A Thread of Red and Gold"
music bgm_calm_night

0   story    [backdrop 12] A little after five, your first full day at sea. Nobody was in the corridor when you looked this morning. Now every outfit you packed lies on the bed, around a towel swan.
1   Sophia   Dinner's at seven, the dress code says smart casual, and I've been ready since five. I'm not nervous. I just like a buffer.
2   player   Give me ten minutes. Fifteen. The real problem is that I still have no idea what I'm wearing.
3   story    [choice] Three candidates lie on the bed, and Sophia is trying very hard to look like she has no opinion. Which one?
      A  The crisp white linen         => popularity +1 "Popularity +1"
      B  The bold one, all sequins     => popularity +2 "Popularity +2"
      C  Jeans and my lucky jacket     => popularity +1 "Popularity +1"
4   reply story
      A  White linen, sleeves rolled twice, sandals. In the tiny mirror you look like someone who owns a sailing boat and has never once worried about anything.
      B  Sequins from collar to hem. Every move you make scatters little stars across the cabin walls, and you can't stop grinning at yourself.
      C  Your softest jeans and the denim jacket that has survived every party since first year. A little battered, very comfortable, quietly cool.
4   Sophia   Stop right there and turn around. Slowly. Yes. That's the one. Whoever packed your suitcase deserves a medal.
5   player   Your turn. That dress is new, isn't it? You look amazing, Sophia.
6   Sophia   Thank you. And thank you for last night. I'm okay, mostly, even without my pills. Stay close to me tonight anyway?
7   story    [backdrop 13] You answer by hooking your arm through hers. Up on deck at six the sun is still high and white, and every rail and window on the ship throws it back at you.
8   Chris    Well, well. Look at you two. I put on a shirt with buttons, real ones, all the way up, and I really thought I was winning tonight.
9   Chandra  You were winning, Chris. For about four seconds. Then they walked up the stairs.
10  Isaac    We all dress up to eat dinner in the middle of the ocean. I keep wondering who it's for. The fish?
11  Lily     The fish have seen far worse, Isaac. They've seen Cory's shirt, and they're still swimming.
12  Cory     This shirt has flamingos on it, Lily. Flamingos are smart casual. I checked with a flamingo.
13  Sophia   Two restaurants, one decision, and dinner at seven. {name}, you pick, because if I do it there'll be a spreadsheet.
14  story    [choice] The Azure, all white tablecloths and a pianist, or the Lantern grill at the stern, all sizzle and low brass lamps behind a wall of glass?
      A  The Azure. Let's be fancy
      B  The Lantern. I want the grill
15  reply player
      A  The Azure. We're dressed for it, and I want to see Chris work out which fork is which.
      B  The Lantern. A big grill, a view of the wake, and nobody glares at us when we get loud.
16  Cory     Decided! Nobody argue. Sophia, put the spreadsheet away. I can see it behind your eyes.
17  story
      A  The Azure glows soft blue from floor to ceiling. A pianist plays something slow in the corner, and the waiter bows to you like visiting royalty.
      B  The Lantern sits at the stern behind a long wall of glass, brass lamps hanging low on long cords. It smells of charcoal and lime, and someone nearby is already singing.
18  Chandra  [backdrop 14] Table for seven, and I call the seat facing the sea. Isaac, you sit next to me and look handsome. That's your whole job tonight.
19  Isaac    I can do that. It's the only job I've ever been fully qualified for.
20  story    Menus arrive, long as novels. Sophia reads hers front to back, then back to front, and then, very quietly, a third time.
21  Lily     Sophia, it's fish or steak or pasta. It's not a contract. You can't sign your soul away to a lasagne.
22  Sophia   You don't know that. Nobody has ever read the small print. I'm just being careful with my soul.
23  Cory     Never mind the food, people. The drinks list! They have a whole page just for rum. I've been waiting all day for this page.
24  Chris    Cory believes every great drink should be named after a friend. Don't ask him about it. Seriously, don't, we'll be here till dawn.
25  Cory     It's not a belief, it's a calling. One day I'll run a bar, and every one of you will be on the menu.
26  story    [choice] The waiter turns to you, pen ready, and six friends lean in to judge your taste. What are you having?
      A  Something with a tiny umbrella
      B  Whatever Cory recommends
      C  Sparkling water with lime
27  reply player
      A  Whatever comes with the tiniest umbrella you've got, please. I'm on holiday, and I want it to show.
      B  Cory, you're the expert. Surprise me. Just, please, nothing blue.
      C  Sparkling water with lime, thanks. Somebody has to remember tonight in high definition.
28  story    The drinks arrive in a little parade, yours among them: something pink for Sophia, something on fire for Chandra, and for Lily a martini every bit as dry as she is.
29  Chandra  Mine's on fire. I ordered it because it was on fire. I'm never drinking anything that isn't on fire again.
30  Isaac    Do you wait for it to go out, or drink it bravely? There's a whole philosophy in that. Patience against courage.
31  Lily     There's also a philosophy of eyebrows, Isaac, and you're about to lose yours.
32  story    Dinner is loud and long, while the sun goes down in the windows. Chris steals from every plate, Cory critiques every garnish, and Sophia, for once, clears hers.
33  Sophia   I didn't think I'd be hungry today. This morning I nearly didn't get out of bed. This is nice. You're all very nice.
34  Chris    We are nice. It's a secret, though. Tell anyone and I'll deny it in writing.
35  Cory     Lily, you've barely touched that. Is it bad? I can go and have a word with the bartender. A professional word.
36  Lily     It's fine, Cory. My gran used to drink these. I just wanted to hold one for a while.
37  story    For a moment nobody says anything at all. Then Cory clinks his glass very gently against hers, and the noise of the table comes back.
38  Chandra  No more feelings, or I'll cry into my fire. There's dancing on the Starlight deck at ten, and everyone is coming. That's not a question.
39  Isaac    It's never a question with you. It's one of my favourite things about you.
40  Chandra  Aww, babe. That's very sweet of you. It's still not a question, though. Shoes on, everyone.
41  Sophia   A crowd, loud music, a dark deck. Perfect. That's the kind of thing that... No. It's fine. I'm fine. I'm going.
42  player   We'll stay near the rail where it's quieter. If it gets too much, squeeze my hand and we're gone.
43  Sophia   Deal. Two squeezes means get me out. One squeeze means look at Chris dancing.
44  Chris    I heard that. For the record, my dancing needs no warning system. It's a gift to the ocean.
45  story    [music bgm_party_tropical] [backdrop 15] By ten the Starlight deck is a swirl of coloured lights, bass and warm sea wind, with real stars blazing above the speakers.
46  Chandra  Isaac! It's our song! They're all our song! Come on, come on, come on!
47  story    Chris dances just as he promised, all confidence and no rhythm at all, and somehow the people around him start copying him.
48  Cory     Lily. One dance. Just one. I'll stand on my own feet the whole time, I promise.
49  Lily     One. One dance, Cory. And if you try to spin me, I'm going straight back to my book.
50  story    He doesn't spin her. They sway together at the edge of the crowd, and for once Lily laughs without hiding it behind her hand.
51  Sophia   Look at them. Don't look at them! Okay, look a little bit. This is the best thing that's happened all year.
52  story    A stranger yells that they love your outfit. You laugh and turn to thank them, and through a gap between the dancers, you see her.
53  story    A small old woman in a long red shawl with a gold fringe stands perfectly still while the crowd moves around her: the red from the rail at Marlow Harbor. She's watching you.
54  oldwoman  Child. Yes, you. Come closer and listen well, because I will only say this once.
55  story    The bass drops, the lights sweep red across the crowd, and her lips keep moving. You can't hear a single word of it.
56  story    Two dancers spin between you. When they've passed, the place where she stood is empty, and nobody has even noticed.
57  player   Sophia! Did you see her? An old woman in a red shawl, right there. She was talking to me.
58  Sophia   What old woman? Nobody on this deck is over thirty except the DJ, and I'm not even sure about him.
59  player   She was there. She looked at me like she knew me. Like she'd been waiting.
60  Sophia   Hey. Squeeze once or twice? Come on. Let's get you some water and a bit of air by the rail.
61  story    On the way to the rail you pass the place where she stood, and stop. On the boards lies a single thread of fringe, red and gold, and it's all the proof there is.
62  end
