-- Help pages in the order shown: a picture frame and a text of at most 299 bytes.

helpTable = {
    { page = 1, name = "hs_help_tap.png", chinese = "怪物从洞里冒出来时，点击它就能发动攻击。天上飞来的怪物也可以直接点击。", english = "Tap a monster when it pops out of a hole to strike it. Monsters flying in from the sky can be tapped too." },
    { page = 2, name = "hs_help_hold.png", chinese = "果冻怪不怕点击。用手指按住它不放，就能把它慢慢吸干。", english = "Jellies shrug off taps. Hold your finger on one to drain it away." },
    { page = 3, name = "hs_help_swipe.png", chinese = "身上带箭头的怪物要用划的：顺着箭头的方向划过它。石头怪的箭头是反的！", english = "Monsters with an arrow must be swiped across in the arrow's direction. A stone golem's arrow points the wrong way!" },
    { page = 4, name = "hs_help_sun.png", chinese = "小法老只怕阳光。把它旁边出现的太阳拖到它身上。", english = "Little pharaohs fear only sunlight. Drag the sun that appears beside one onto it." },
    { page = 5, name = "hs_help_boss.png", chinese = "首领的血量降低时会出现一个图案，在时间用完之前画出同样的图案！", english = "When a boss weakens, a pattern appears. Draw the same pattern before time runs out!" },
    { page = 6, name = "hs_help_skill.png", chinese = "打倒怪物会积累能量。魔法球充满后点击它，释放必杀技。", english = "Defeated monsters fill your magic ball. When it is full, tap it to unleash your special skill." },
    { page = 7, name = "hs_help_fever.png", chinese = "收集钥匙，集满后会进入奖励关卡：点开所有宝箱拿金币！", english = "Collect keys. When you have enough, the bonus stage opens: tap every chest for coins!" },
    { page = 8, name = "hs_help_buddy.png", chinese = "收集怪物卡片可以召唤伙伴。伙伴会和你并肩作战，还能提升你的能力。", english = "Collect monster cards to call up a buddy. Buddies fight beside you and raise your stats." },
}
