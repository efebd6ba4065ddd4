-- Lesson texts, row k for level k (1..80). On a level that brings a new monster the lesson
-- reads the first entry of talk_one .. talk_twelve in turn (talker 0 is the hero, 1 the
-- monster, whose picture frame is "name"); talker 2 ends the lines. The row's own chinese and
-- english text is the order to defeat the new monster, and doubles as the description of
-- the buddy of that monster on the buddy screen (rows 1, 2, 6, 10, 11, 15, 19, 22, 26, 30,
-- 31, 33, 37, 42, 48, 50, 55, 62, 71).

tipsTable = {
    {
        levelID = 1,
        name = "tips_3800.png",
        chinese = "森林里最常见的小怪，跳出洞口就会吐泡泡。点击它就能打倒！",
        english = "The most common pest of the forest. It spits bubbles from its hole. Tap it to knock it out!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "呱呱！这片森林归我们青蛙怪了！", english1 = "Ribbit! This forest belongs to us frogs now!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "想得美！看我把你们一个个敲回洞里。", english2 = "Not a chance! I will knock you back into your holes, one by one." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 2,
        name = "tips_4200.png",
        chinese = "轻飘飘的风精灵，点击对它没用。顺着箭头向右划过它，就能把它吹散！",
        english = "A breezy sprite that taps cannot touch. Swipe across it to the right, as the arrow shows, to blow it away!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "呼呼~你点不到我的！", english1 = "Whoosh~ You cannot tap me!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那我就顺着风把你划走！", english2 = "Then I will swipe you away with the wind!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 3,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 4,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 5,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 6,
        name = "tips_3100.png",
        chinese = "爱打洞的鼹鼠，动作很快，一不留神就钻回洞里了。趁它探头时快点击！",
        english = "A busy digger that pops up fast and ducks back just as fast. Tap it while its head is out!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "吱吱！你抓不到我，我钻得可快了！", english1 = "Squeak! You will never catch me, I dig too fast!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那我就趁你探头的时候出手！", english2 = "Then I will strike the moment you peek out!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 7,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 8,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 9,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 10,
        name = "tips_3300.png",
        chinese = "头顶冒烟的蘑菇，被打倒时会轰的一声炸开。小心它扔来的炸弹！",
        english = "A smoking mushroom that goes off with a bang when defeated. Watch out for the bombs it throws!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "嘶嘶……小心，我随时会爆炸哦！", english1 = "Hiss... careful, I might go off at any moment!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那就在你爆炸之前打倒你！", english2 = "Then I will beat you before you blow!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 11,
        name = "tips_3000.png",
        chinese = "刚钻出洞时有硬壳保护，这时打它没有伤害。等护盾消失再点击！",
        english = "Its shell shields it for a moment after it pops up. Wait for the glow to fade, then tap!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "我的硬壳刀枪不入！", english1 = "My shell is unbreakable!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "护盾总会消失的，我等着。", english2 = "Shields never last. I can wait." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 12,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 13,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 14,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 15,
        name = "tips_5000.png",
        chinese = "浑身是刺，打它会被扎伤！这一只先试着打倒它，以后见到刺猬就别理它，它待一会儿就会自己离开。",
        english = "Covered in spikes: every hit costs you life! Knock this one out to see, then leave the others alone: they wander off by themselves.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "来啊，打我啊！扎不死你！", english1 = "Go on, hit me! My spikes are waiting!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "我才不上当，你自己走开吧。", english2 = "I will not fall for that. Off you go." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 16,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 17,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 18,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 19,
        name = "tips_4000.png",
        chinese = "软绵绵的果冻，点击打不动。按住它不放，就能把它慢慢吸干！",
        english = "Too squishy for taps. Hold your finger on it and drain it away!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "噗叽噗叽~软软的，打不疼~", english1 = "Squish squish~ Soft and squishy, taps do not hurt~" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那就按住你，把你吸干！", english2 = "Then I will hold you down and drain you!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 20,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 21,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 22,
        name = "tips_3900.png",
        chinese = "由沙子聚成的怪物，攻击常常会从它身上穿过去。多点几下！",
        english = "A phantom of shifting sand: many hits simply pass through it. Keep tapping!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "沙沙……你的攻击会穿过我的身体。", english1 = "Shhh... your hits pass right through me." },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "总有打中的时候！", english2 = "Some of them will land!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 23,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 24,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 25,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 26,
        name = "tips_3400.png",
        chinese = "骨头很硬的骷髅兵，第一下只能打掉它一半的血，第二下才能打散它。",
        english = "A tough bag of bones: the first hit only takes half its life, the second one scatters it.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "咔咔咔，我的骨头硬得很！", english1 = "Clack clack, my bones are tough!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "一下不行就两下！", english2 = "If one hit is not enough, two will do!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 27,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 28,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 29,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 30,
        name = "tips_3700.png",
        chinese = "喜欢在热沙上乱窜的火蜥蜴，倒下时会喷出一团火花。",
        english = "A lizard that darts across the hot sand and bursts into sparks when it falls.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "嘶！这片滚烫的沙漠是我的地盘！", english1 = "Hiss! This hot sand is my turf!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "小心它倒下时的火花。", english2 = "Mind the sparks when it falls." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 31,
        name = "tips_4300.png",
        chinese = "慢慢浮现的幽灵，完全现身之前打不到它。",
        english = "It fades in slowly and cannot be hurt until it has fully appeared.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "呜呜呜……你看不见我……", english1 = "Oooooh... you cannot see me..." },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "等你完全现身再说！", english2 = "Show yourself properly, then we will talk!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 32,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 33,
        name = "tips_3200.png",
        chinese = "恢复得很快的兔子，停手它就会回血。要连续快速点击！",
        english = "It heals in the blink of an eye. Tap it again and again without stopping!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "蹦蹦跳跳，伤口马上就好！", english1 = "Hop hop, my scratches heal in a flash!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那我就打得比你恢复得更快！", english2 = "Then I will hit faster than you heal!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 34,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 35,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 36,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 37,
        name = "tips_4700.png",
        chinese = "爱捣乱的石头怪，箭头是反的！要朝箭头相反的方向划。",
        english = "A tricky golem whose arrow lies! Swipe the opposite way to the arrow.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "嘿嘿，箭头是骗你的！", english1 = "Heh heh, the arrow is lying to you!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那我就反着划！", english2 = "Then I will swipe the other way!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 38,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 39,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 40,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 41,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 42,
        name = "tips_3500.png",
        chinese = "带刺的仙人掌，竖起尖刺时打它会被反击。等它收起尖刺再打！",
        english = "When its thorns are up, every hit is answered. Wait until they drop, then strike!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "碰我一下试试，扎你满手刺！", english1 = "Touch me and you get a handful of thorns!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "等你收起尖刺再动手。", english2 = "I will strike once the thorns are down." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 43,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 44,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 45,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 46,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 47,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 48,
        name = "tips_4600.png",
        chinese = "会变出分身的法师，打分身没有用。找出真身打倒它，分身也会消失！",
        english = "A mage who conjures a double. Hitting the double does nothing; defeat the real one and the double vanishes too!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "哪个才是真正的我呢？", english1 = "Which one of us is the real me?" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "打倒真身，分身也会消失！", english2 = "Beat the real one and the double goes too!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 49,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 50,
        name = "tips_4100.png",
        chinese = "背着炸药的岩石怪，倒下时会炸得石块乱飞。",
        english = "A rock monster with a powder keg on its back. It blows up when it falls.",
        talk_one = {
            { talkerID1 = 1, chinese1 = "轰隆隆！岩石炸弹来了！", english1 = "Rumble! Here comes the rock bomber!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "离远一点打倒它！", english2 = "Take it down from a safe distance!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 51,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 52,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 53,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 54,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 55,
        name = "tips_4400.png",
        chinese = "敏捷的雪猿，每次出现的箭头方向都不一样。看清箭头再划！",
        english = "A nimble ape whose arrow points a different way each time. Look before you swipe!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "吼吼！猜猜我往哪边跑？", english1 = "Hoo hoo! Guess which way I will run?" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "看清箭头再划！", english2 = "Read the arrow, then swipe!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 56,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 57,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 58,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 59,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 60,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 61,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 62,
        name = "tips_3600.png",
        chinese = "浑身绷带的木乃伊，冒出毒雾时打它会中毒。等毒雾散去再出手！",
        english = "While its poison cloud is out, hitting it poisons you. Wait for the cloud to clear!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "我的毒雾会让你后悔的……", english1 = "My poison cloud will make you regret this..." },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "等毒雾散了再打你。", english2 = "I will wait for the cloud to clear." },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 63,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 64,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 65,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 66,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 67,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 68,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 69,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 70,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 71,
        name = "tips_4800.png",
        chinese = "只怕阳光的小法老，普通攻击对它无效。把旁边的太阳拖到它身上！",
        english = "Only sunlight can beat it. Drag the sun that appears beside it onto the pharaoh!",
        talk_one = {
            { talkerID1 = 1, chinese1 = "哈哈，普通的攻击对我没用！", english1 = "Ha ha, ordinary attacks cannot hurt me!" },
        },
        talk_two = {
            { talkerID2 = 0, chinese2 = "那就让你尝尝阳光的厉害！", english2 = "Then have a taste of sunlight!" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 72,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 73,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 74,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 75,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 76,
        name = "",
        chinese = "收集钥匙可以开启奖励关卡。",
        english = "Collect keys to open the bonus stage.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 77,
        name = "",
        chinese = "魔法球充满后点击它，释放必杀技！",
        english = "When the magic ball is full, tap it to unleash your special skill!",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 78,
        name = "",
        chinese = "血量不足时记得使用血瓶。",
        english = "Remember your health potions when your life runs low.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 79,
        name = "",
        chinese = "商店里有更强大的法杖和装备。",
        english = "The shop sells stronger staffs and gear.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
    {
        levelID = 80,
        name = "",
        chinese = "连续快速地打倒怪物可以累积连击。",
        english = "Knock monsters out in quick succession to build a combo.",
        talk_one = {
            { talkerID1 = 2, chinese1 = "", english1 = "" },
        },
        talk_two = {
            { talkerID2 = 2, chinese2 = "", english2 = "" },
        },
        talk_three = {
            { talkerID3 = 2, chinese3 = "", english3 = "" },
        },
        talk_four = {
            { talkerID4 = 2, chinese4 = "", english4 = "" },
        },
        talk_five = {
            { talkerID5 = 2, chinese5 = "", english5 = "" },
        },
        talk_six = {
            { talkerID6 = 2, chinese6 = "", english6 = "" },
        },
        talk_seven = {
            { talkerID7 = 2, chinese7 = "", english7 = "" },
        },
        talk_eight = {
            { talkerID8 = 2, chinese8 = "", english8 = "" },
        },
        talk_nine = {
            { talkerID9 = 2, chinese9 = "", english9 = "" },
        },
        talk_ten = {
            { talkerID10 = 2, chinese10 = "", english10 = "" },
        },
        talk_eleven = {
            { talkerID11 = 2, chinese11 = "", english11 = "" },
        },
        talk_twelve = {
            { talkerID12 = 2, chinese12 = "", english12 = "" },
        },
    },
}
