-- How each buddy fights as the partner: one row per buddy id. Its strike is attack plus the
-- hero's grade, with skill skillId, every nextAttackWaitTime seconds.

PartnerTable = {
    { id = 3800, attack = 20, skillId = 10005, name = "青蛙怪", animName = "qingwa", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3100, attack = 25, skillId = 10006, name = "鼹鼠", animName = "laoshu", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3000, attack = 30, skillId = 10013, name = "甲壳虫", animName = "jiakechong", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 4200, attack = 35, skillId = 10017, name = "风精灵", animName = "fengjingling", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 4000, attack = 40, skillId = 10018, name = "果冻怪", animName = "guodong", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3900, attack = 45, skillId = 10014, name = "沙怪", animName = "shaguai", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3400, attack = 50, skillId = 10009, name = "骷髅兵", animName = "kuloubing", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3500, attack = 55, skillId = 10010, name = "仙人掌", animName = "xianrenzhang", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3200, attack = 60, skillId = 10007, name = "兔子", animName = "tuzi", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 4700, attack = 65, skillId = 10012, name = "石头怪", animName = "shitouguai", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 3 },
    { id = 3600, attack = 70, skillId = 10020, name = "木乃伊", animName = "munaiyi", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 4300, attack = 75, skillId = 10006, name = "幽灵", animName = "youling", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 4600, attack = 80, skillId = 10021, name = "沙漠法师", animName = "shamofashi", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 4400, attack = 85, skillId = 10019, name = "雪猿", animName = "xueyuan", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 4800, attack = 90, skillId = 10012, name = "小法老", animName = "xiaofalao", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 3300, attack = 95, skillId = 10011, name = "蘑菇炸弹", animName = "zhadanmogu", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 4100, attack = 100, skillId = 10013, name = "岩石炸弹", animName = "yanshizhadan", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 3700, attack = 105, skillId = 10008, name = "火蜥蜴", animName = "huoxiyi", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
    { id = 5000, attack = 110, skillId = 10015, name = "刺猬", animName = "ciwei", scale = 0.8, offsetX = 0, offsetY = 0, nextAttackWaitTime = 2.5 },
}
