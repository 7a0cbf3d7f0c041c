#!/usr/bin/env python3
"""Writes the spawn rules "CFG_刷怪" (config/CFG_Spawn.json) of the package "Default".

Eleven stage bands (1-9, 10-19, ..., 90-99, 100 and above) rise in challenge: more monsters per stage,
more elites, a wider draw of elite traits, and more monster classes. The first band draws one melee and
one ranged kind (of four melee kinds: the slime, the poison slime, the boar, the shadow assassin; three
ranged: the skeleton archer, the fire caster, the wind ranger); from the second band two melee kinds; from
the fourth every control kind (the stone guard, the blast mushroom, the frost mage) or every support kind
(the dryad priest, the bone caller, the shield warden) joins; from the seventh both. Each battle draws its
elite traits from the registry "精英特性" (eleven traits): one in the first band, six in the last, and each
elite wears one of them. The record names no boss: every battle draws one of the six bosses, whose health,
attack and defence grow with the stage level by the number rules, so later bands meet stronger bosses.
A kill moves the stage progress by about 1.115 / monster count (an elite three times that), so a stage is
won after about nine in ten of its monsters and the boss. Run it from anywhere.
"""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "Default")
BANDS = ["1to9", "10to19", "20to29", "30to39", "40to49", "50to59", "60to69", "70to79", "80to89", "90to99",
         "100to"]
# spawn type, monster count, elite chance, elite traits per battle
STAGES = [(0, 50, 0.05, 1), (1, 60, 0.08, 1), (1, 70, 0.11, 2), (2, 80, 0.14, 2), (2, 90, 0.17, 2),
          (2, 100, 0.2, 3), (3, 110, 0.23, 3), (3, 120, 0.26, 4), (3, 130, 0.29, 4), (3, 140, 0.32, 5),
          (3, 150, 0.35, 6)]


def stage(spawn_type, count, elite, traits):
    common = round(1.115 / count, 4)
    return {"m_spawnType": spawn_type, "m_monsterCount": count, "m_elitePercent": elite,
            "m_eliteCharacteristicCount": traits, "m_monsterProcess_common": common,
            "m_monsterProcess_elite": round(3 * common, 4)}


def main():
    config = {
        "$type": "Data_Config_Spawn",
        "m_array_spawnInfo_start": [{"m_spawnDistance": [8, 14], "m_spawnPercent": 0.1, "m_spawnMinCount": 10,
                                     "m_spawnMaxCount": 30}],
        "m_spawnInfo_timer": {"m_spawnDistance": [12, 18], "m_spawnPercent": [0.01, 0.03], "m_spawnMinCount": 2,
                              "m_spawnMaxCount": 100, "m_spawnInterval": 3},
        "m_spawnInfo_lowCount": {"m_spawnDistance": [10, 16], "m_trigger_percent": 0.1, "m_trigger_count": 30,
                                 "m_spawnTo_percent": 0.15, "m_spawnTo_count": 60},
    }
    for band, values in zip(BANDS, STAGES):
        config["m_data_stage_" + band] = stage(*values)
    config.update({"m_spawnDistance_boss": 10, "m_spawnPriority_melee": 40, "m_spawnPriority_ranged": 20,
                   "m_spawnPriority_control": 10, "m_spawnPriority_support": 10, "m_maxCount_control": 5,
                   "m_maxCount_support": 10})
    with open(os.path.join(ROOT, "config", "CFG_Spawn.json"), "w", encoding="utf-8") as out:
        json.dump(config, out, ensure_ascii=False, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
