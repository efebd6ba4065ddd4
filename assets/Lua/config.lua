-- The hero's base values and starting equipment, the game limits and the sound files.
-- camboMax is the number of keys that opens the bonus stage; camboTimeMax the seconds a
-- combo waits for the next kill; superTimeMax the seconds of the bonus stage;
-- gameLevelUpLimit the levels per map theme. Sound names are files under sound/.

playerBase = { attack = 20, hp = 500, defense = 10, weapon = 1200, clothes = 1300, hat = 1400, jewel = 1500, wing = 1600 }

gameBase = { energyMax = 100, camboMax = 5, camboTimeMax = 2, superTimeMax = 10, gameLevelMax = 80, gameLevelUpLimit = 20 }

sound = { bgSound_gaming = "bg_battle.mp3", bgSound_pause = "bg_menu.mp3", commonButton = "button.mp3", closeButton = "close.mp3", skillButton = "skill.mp3" }
