#!/usr/bin/env python3
"""Writes the bestiary of the package "Default": the monsters, bosses and summoned units with their skill
combos, the skills and the execute steps they run, and the elite traits. Run it from anywhere; it writes
into assets/Default/ next to this repository's tools folder and adds its files to manifest.json (it
re-reads the manifest and appends only the entries that are not listed yet):

    actors/<id>.json                         monsters (50001-50009), bosses (60001-60003), summons (7000x)
    characteristics/<id>.json                elite traits 89009-89012 (the fixtures 89001-89008 stay)
    skills/monster/<id>.json                 skills ("怪物技能_<id>", "领主技能_<id>", "召唤物技能_<id>")
    skills/monster/<location>.json           the steps, payloads, searches and shapes they use

The bodies are drawn by make_actor_assets.py, the skill icons by make_skill_icons.py beside this file.
Only the Python standard library is used.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
FOLDER = "skills/monster"

files = []  # (location, file, tags, json)


def add(location, folder, data, tags=()):
    files.append((location, folder + "/" + location + ".json", list(tags), data))
    return location


def part(location, data):
    return add(location, FOLDER, data)


def value(v):
    return {"m_valueType": 2, "m_customValue": v}


def simple(v):
    return {"m_simpleMode": True, "m_simpleValue": v}


# Property codes of the formulas.
TOTAL_ATTACK, MAX_HEALTH, LOST_HEALTH = 22, 7, 2


def of_source(code, k):
    """k times the source's property `code`."""
    return {"m_simpleMode": False, "m_list_formula": [{"m_list_item": [
        {"m_valueType": 0, "m_propertyType": code, "m_boolean": True},
        {"m_valueType": 1, "m_float": k, "m_calculateSymbol": 1}]}]}


def of_target(code, k):
    return {"m_simpleMode": False, "m_list_formula": [{"m_list_item": [
        {"m_valueType": 0, "m_propertyType": code, "m_boolean": False},
        {"m_valueType": 1, "m_float": k, "m_calculateSymbol": 1}]}]}


# ---- Searches and shapes ----

ENEMY = part("怪物检索_最近敌人", {"$type": "Data_Search_Target", "m_startPoint": 0, "m_searchRules": 0,
                                 "m_faction": 1, "m_commonValue_distance": value(0)})
SELF = part("怪物检索_自身", {"$type": "Data_Search_Target", "m_startPoint": 0, "m_searchRules": 0,
                            "m_includeOwner": True, "m_faction": 0, "m_commonValue_distance": value(0.01)})
WEAKEST_ALLY = part("怪物检索_残血友军", {"$type": "Data_Search_Target", "m_startPoint": 0,
                                      "m_searchRules": 3, "m_includeOwner": True, "m_faction": 0,
                                      "m_commonValue_distance": value(6)})


def circle_area(name, radius, at_target):
    shape = part("怪物区域_" + name, {"$type": "Data_Indicator_Circle", "m_width": radius, "m_height": radius,
                                     "m_startPoint": 1 if at_target else 0})
    return part("怪物检索_" + name, {"$type": "Data_Search_Targets", "m_searchWay": 0, "m_data_indicator": shape,
                                   "m_faction": 1, "m_limitRandom": False,
                                   "m_commonValue_searchCountLimit": value(0)})


def allies_area(name, radius):
    shape = part("怪物区域_" + name, {"$type": "Data_Indicator_Circle", "m_width": radius, "m_height": radius,
                                     "m_startPoint": 0})
    return part("怪物检索_" + name, {"$type": "Data_Search_Targets", "m_searchWay": 0, "m_data_indicator": shape,
                                   "m_includeOwner": True, "m_faction": 0, "m_limitRandom": False,
                                   "m_commonValue_searchCountLimit": value(0)})


# ---- Steps ----

def damage(name, k, search=None, true_damage=False, split=0, on_owner=False, formula=None):
    payload = part("怪物伤害_" + name, {"$type": "Data_Damage",
                                        "m_container_formula": formula or of_source(TOTAL_ATTACK, k),
                                        "m_trueDamage": true_damage})
    step = {"$type": "Data_Execute_Damage", "m_searchType": 0 if search else 1, "m_inputOwner": on_owner,
            "m_data_damage": payload}
    if search:
        step["m_data_search"] = search
    if split:
        step["m_multipleTime"] = True
        step["m_executeTime"] = split
    return part("怪物步骤_" + name, step)


def heal(name, formula, search=None, on_owner=False):
    payload = part("怪物恢复_" + name, {"$type": "Data_Recover", "m_container_formula": formula})
    step = {"$type": "Data_Execute_Recover", "m_searchType": 0 if search else 1, "m_inputOwner": on_owner,
            "m_data_recover": payload}
    if search:
        step["m_data_search"] = search
    return part("怪物步骤_恢复_" + name, step)


def buff(name, code, formula, seconds, search=None, on_owner=False, debuff=False):
    state = part("怪物状态_" + name, {"$type": "Data_State_Property", "m_propertyType": code,
                                      "m_accmulationType": 0, "m_container_formula_propValue": formula})
    step = {"$type": "Data_Execute_State_Property", "m_searchType": 0 if search else 1,
            "m_inputOwner": on_owner, "m_stateProperty": 1 if debuff else 0,
            "m_container_formula_time": simple(seconds), "m_container_formula_count": simple(1),
            "m_maxCount": 1, "m_list_item": [{"m_data_state_property": state}]}
    if search:
        step["m_data_search"] = search
    return part("怪物步骤_状态_" + name, step)


def dash(name, distance, hit):
    motion = part("怪物位移_" + name, {"$type": "Data_Motion", "m_type": 0,
                                        "m_commonValue_forcedMovement": value(distance), "m_contactActive": True,
                                        "m_contactStopDash": True,
                                        "m_container_execute": {"m_list_execute": [hit]}})
    return part("怪物步骤_位移_" + name, {"$type": "Data_Execute_Motion", "m_searchType": 1, "m_data_motion": motion})


def knock(name, distance, search):
    motion = part("怪物位移_" + name, {"$type": "Data_Motion", "m_type": 2,
                                        "m_commonValue_forcedMovement": value(distance)})
    return part("怪物步骤_" + name, {"$type": "Data_Execute_Motion", "m_searchType": 0, "m_data_search": search,
                                     "m_data_motion": motion})


def summon(name, summoned, count):
    payload = part("怪物召唤_" + name, {"$type": "Data_Summon", "m_data_actor_summoned": summoned,
                                        "m_container_formula": simple(count)})
    return part("怪物步骤_召唤_" + name, {"$type": "Data_Execute_Summon", "m_searchType": 1, "m_inputOwner": True,
                                     "m_data_summon": payload})


# ---- Skills ----

KIND_TAG = {1: "怪物技能", 2: "领主技能", 3: "召唤物技能"}
# The skill tags (flags of the combat layer).
TAG_DAMAGE, TAG_HEAL, TAG_BUFF, TAG_DEBUFF, TAG_MOTION, TAG_SUMMON = 1, 2, 4, 8, 32, 256

skills = {}  # location -> (name, kind)


def skill(kind, sid, name, steps, rng, cd, chant=0.0, start_cd=0.0, tag=TAG_DAMAGE, own=False,
          describe="", special=0):
    location = KIND_TAG[kind] + "_" + str(sid)
    data = {"$type": "Data_Skill_Common", "m_name": name, "m_describe": describe, "m_skillType": kind,
            "m_skillTag": tag, "m_specialType": special, "m_firstTargetIsOwner": own,
            "m_data_search_firstTarget": SELF if own else ENEMY,
            "m_container_execute": {"m_list_execute": steps}, "m_range": rng, "m_time_CD": cd,
            "m_time_chant": chant, "m_time_startCD": start_cd}
    # The record's id is its file's name.
    files.append((location, FOLDER + "/" + str(sid) + ".json", [KIND_TAG[kind]], data))
    skills[location] = (name, kind)
    return location


def combo(*items, priority=1, wait=0.3):
    return {"m_priority": priority,
            "m_list_comboItem": [{"m_waitTime": wait, "m_data_skill": s} for s in items]}


# ---- Actors ----

def monster(aid, name, personality, mtype, combos, health, attack, defence, speed, radius, **extra):
    data = {"$type": "Data_Actor_Monster", "m_name": name, "m_aiType_personality": personality,
            "m_container_ability": {"m_list_showData": [], "m_list_data_characteristic": [],
                                    "m_list_skillCombo": combos},
            "m_monsterType": mtype, "m_health": health, "m_attack": attack, "m_defence": defence,
            "m_crit": extra.get("crit", 0.05), "m_critPower": 0.5, "m_attackSpeed": extra.get("atkSpeed", 1),
            "m_motionSpeed": speed, "m_cdReduction": 0, "m_chantReduction": 0,
            "m_toughness": extra.get("toughness", 0), "m_actorRadius": radius}
    add(str(aid), "actors", data, ["怪物"])


def boss(aid, name, personality, combos, health, attack, defence, speed, radius, toughness):
    data = {"$type": "Data_Actor_Boss", "m_name": name, "m_aiType_personality": personality,
            "m_container_ability": {"m_list_showData": [], "m_list_data_characteristic": [],
                                    "m_list_skillCombo": combos},
            "m_health": health, "m_attack": attack, "m_defence": defence, "m_crit": 0.15, "m_critPower": 0.6,
            "m_attackSpeed": 1, "m_motionSpeed": speed, "m_cdReduction": 0, "m_chantReduction": 0,
            "m_toughness": toughness, "m_actorRadius": radius}
    add(str(aid), "actors", data, ["领主"])


def summoned(aid, name, combos, health, attack, speed, cap, defence=0.3, radius=0.4, crit=0.05, atk_speed=1.0):
    data = {"$type": "Data_Actor_Summoned", "m_name": name, "m_aiType_personality": 0,
            "m_container_ability": {"m_list_showData": [], "m_list_data_characteristic": [],
                                    "m_list_skillCombo": combos},
            "m_aiType_saveMaster": 1, "m_maxNumber": cap, "m_actorRadius": radius,
            "m_masterPercent_health": health, "m_masterPercent_attack": attack,
            "m_masterPercent_defence": defence, "m_crit": crit, "m_critPower": 0.5, "m_attackSpeed": atk_speed,
            "m_motionSpeed": speed, "m_cdReduction": 0, "m_chantReduction": 0, "m_toughness": 0}
    add(str(aid), "actors", data, ["召唤物"])
    return str(aid)


def trait(tid, kind, name, describe, steps, **fields):
    data = {"$type": kind, "m_name": name, "m_describe": describe,
            "m_container_execute": {"m_list_execute": steps}}
    data.update(fields)
    add(str(tid), "characteristics", data, ["精英特性"])


def build():
    # 50001 green slime: the melee chaser.
    bite = skill(1, 500011, "黏液撞击", [damage("黏液撞击", 1.0)], 0.4, 1.5)
    monster(50001, "绿史莱姆", 0, 0, [combo(bite)], 120, 12, 4, 0.8, 0.5)

    # 50002 skeleton archer: the ranged shooter, keeps its distance.
    arrow = skill(1, 500021, "骨箭", [damage("骨箭", 1.0)], 5.0, 2.0, chant=0.3)
    volley = skill(1, 500022, "穿刺箭", [damage("穿刺箭", 1.6)], 6.0, 6.0, chant=0.8, start_cd=2)
    monster(50002, "骷髅弓手", 1, 1, [combo(volley), combo(arrow)], 90, 16, 2, 1.0, 0.45, crit=0.1)

    # 50003 stone guard: the tank, hardens itself and shakes the ground.
    harden = skill(1, 500031, "石化护甲", [buff("石化护甲", 31, of_source(32, 1.0), 5, on_owner=True)],
                   0.5, 10.0, tag=TAG_BUFF, own=True)
    stomp_area = circle_area("震地", 1.6, False)
    stomp = skill(1, 500032, "震地", [damage("震地", 0.9, search=stomp_area), knock("震地击退", 1.5, stomp_area)],
                  0.6, 4.0, chant=0.6)
    monster(50003, "石像守卫", 0, 2, [combo(harden), combo(stomp)], 260, 10, 14, 0.55, 0.7, toughness=0.4)

    # 50004 poison slime: the fast swarm, small and quick, poison over time.
    sting = skill(1, 500041, "毒刺", [damage("毒刺", 0.5, split=3)], 0.3, 1.2)
    monster(50004, "毒刺史莱姆", 0, 0, [combo(sting)], 45, 8, 1, 1.5, 0.35, atkSpeed=1.3)

    # 50005 dryad priest: the healer and buffer.
    ally_area = allies_area("祝福", 3.0)
    cure = skill(1, 500051, "治愈之光", [heal("治愈之光", of_target(MAX_HEALTH, 0.15), search=WEAKEST_ALLY)],
                 0.5, 5.0, chant=0.8, tag=TAG_HEAL, own=True)
    bless = skill(1, 500052, "森林祝福", [buff("森林祝福", 21, of_target(20, 0.3), 6, search=ally_area)],
                  0.5, 9.0, chant=0.5, tag=TAG_BUFF, own=True, start_cd=3)
    thorn = skill(1, 500053, "荆棘", [damage("荆棘", 0.8)], 4.0, 2.5)
    monster(50005, "树精祭司", 2, 3, [combo(cure), combo(bless), combo(thorn)], 110, 8, 6, 0.8, 0.55)

    # 50006 wild boar: the charger, dashes into its target.
    gore = damage("獠牙冲锋", 1.8)
    charge = skill(1, 500061, "獠牙冲锋", [dash("獠牙冲锋", 5.0, gore)], 4.0, 5.0, chant=0.7, tag=TAG_MOTION)
    tusk = skill(1, 500062, "顶撞", [damage("顶撞", 1.0)], 0.4, 1.6)
    monster(50006, "野猪冲锋者", 0, 0, [combo(charge), combo(tusk)], 150, 15, 5, 1.1, 0.55)

    # 50007 blast mushroom: the exploder, runs in and bursts.
    burst_area = circle_area("自爆", 1.8, False)
    burst = skill(1, 500071, "孢子爆裂",
                  [damage("孢子爆裂", 3.0, search=burst_area),
                   damage("孢子爆裂_自身", 0, on_owner=True, true_damage=True,
                          formula=of_target(MAX_HEALTH, 10))],
                  0.3, 3.0, chant=0.8)
    monster(50007, "爆裂蘑菇", 0, 2, [combo(burst)], 70, 20, 2, 1.2, 0.45)

    # 50008 bone caller: the summoner of skeleton servants.
    servant_bite = skill(3, 700021, "骨爪", [damage("骨爪", 1.0)], 0.4, 1.4)
    servant = summoned(70002, "骷髅仆从", [combo(servant_bite)], 0.4, 0.6, 1.1, 3)
    call = skill(1, 500081, "亡骨召唤", [summon("亡骨召唤", servant, 2)], 0.5, 8.0, chant=1.0, tag=TAG_SUMMON,
                 own=True)
    curse = skill(1, 500082, "衰弱诅咒", [buff("衰弱诅咒", 21, of_target(22, -0.2), 4, debuff=True),
                                      damage("衰弱诅咒", 0.6)], 4.5, 5.0, chant=0.5, start_cd=2)
    monster(50008, "骨灵召唤师", 2, 3, [combo(call), combo(curse)], 100, 10, 4, 0.8, 0.5)

    # 50009 fire caster: a second ranged kind, a chanted blast at the target's feet.
    blast_area = circle_area("火焰爆炸", 1.2, True)
    blast = skill(1, 500091, "火焰爆炸", [damage("火焰爆炸", 1.4, search=blast_area)], 5.5, 3.5, chant=0.9)
    bolt = skill(1, 500092, "火花", [damage("火花", 0.8)], 5.0, 1.8)
    monster(50009, "火焰术士", 1, 1, [combo(blast, bolt)], 85, 18, 2, 0.9, 0.45)

    # 70001 spirit wolf keeps its fixture numbers and gets a bite.
    wolf_bite = skill(3, 700011, "撕咬", [damage("撕咬", 1.0)], 0.4, 1.2)
    summoned(70001, "灵狼", [combo(wolf_bite)], 0.5, 0.5, 1.3, 2, defence=0.4, radius=0.5, crit=0.1,
             atk_speed=1.5)

    # ---- Bosses ----
    # 60001 lava colossus (early): fists, an eruption around it, a burning field at the target.
    fist = skill(2, 600011, "熔岩重拳", [damage("熔岩重拳", 1.2)], 0.6, 1.8)
    erupt_area = circle_area("熔岩喷发", 2.8, False)
    erupt = skill(2, 600012, "熔岩喷发", [damage("熔岩喷发", 1.5, search=erupt_area),
                                      knock("熔岩喷发击退", 2.0, erupt_area)], 1.0, 7.0, chant=1.2, start_cd=3)
    field_area = circle_area("烈焰领域", 1.8, True)
    field = skill(2, 600013, "烈焰领域", [damage("烈焰领域", 0.6, search=field_area, split=4)], 6.0, 9.0,
                  chant=1.0, start_cd=5)
    boss(60001, "熔岩巨像", 0, [combo(fist, priority=3), combo(erupt, priority=2), combo(field, priority=2)],
         2400, 40, 20, 0.7, 1.5, 0.5)

    # 60002 bone king (middle): a cleave, a raised guard of servants, a charge.
    cleave_area = circle_area("骨刃横扫", 2.2, False)
    cleave = skill(2, 600021, "骨刃横扫", [damage("骨刃横扫", 1.3, search=cleave_area)], 1.0, 2.5, chant=0.4)
    raise_dead = skill(2, 600022, "亡者复苏", [summon("亡者复苏", servant, 3)], 0.5, 12.0, chant=1.2,
                       tag=TAG_SUMMON, own=True, start_cd=4)
    king_charge = skill(2, 600023, "王之冲锋", [dash("王之冲锋", 6.0, damage("王之冲锋", 2.0))], 5.0, 8.0,
                        chant=0.8, tag=TAG_MOTION, start_cd=6)
    boss(60002, "骷髅王", 0, [combo(cleave, priority=3), combo(raise_dead, priority=2),
                           combo(king_charge, priority=2)], 4200, 55, 28, 0.85, 1.4, 0.6)

    # 60003 ancient treant (late): roots at range, a self heal, a withering aura on a chant.
    root_area = circle_area("缠绕根须", 1.6, True)
    roots = skill(2, 600031, "缠绕根须", [damage("缠绕根须", 1.1, search=root_area),
                                      buff("缠绕根须", 101, simple(-0.4), 3, search=root_area, debuff=True)],
                  6.0, 4.0, chant=0.7)
    renew = skill(2, 600032, "古木新生", [heal("古木新生", of_source(MAX_HEALTH, 0.08), on_owner=True),
                                      buff("古木新生", 31, of_source(32, 0.5), 6, on_owner=True)],
                  0.5, 15.0, chant=1.5, tag=TAG_HEAL, own=True, start_cd=8)
    wither_area = circle_area("凋零", 3.2, False)
    wither = skill(2, 600033, "凋零", [damage("凋零", 0.5, search=wither_area, split=5)], 2.0, 10.0, chant=1.0,
                   start_cd=5)
    boss(60003, "远古树妖", 0, [combo(roots, priority=3), combo(renew, priority=1), combo(wither, priority=2)],
         6500, 70, 36, 0.6, 1.7, 0.7)

    # ---- Elite traits ----
    trait(89009, "Data_Characteristic_Range_Enter", "狂暴", "生命值首次低于一半时，攻击力提高50%，持续10秒。",
          [buff("狂暴", 21, of_target(20, 0.5), 10)], m_rangeType=1, m_compareSymbol=3,
          m_commonValue_compareValue=value(0.5), m_limitCount=True, m_count=1)
    trait(89010, "Data_Characteristic_TimeExecute", "再生", "每3秒恢复4%的最大生命值。",
          [heal("再生", of_target(MAX_HEALTH, 0.04))], m_commonValue_beginTime=value(3),
          m_commonValue_time=value(3))
    trait(89011, "Data_Characteristic_Range_Enter", "分裂", "生命值首次低于四成时，分裂出两只骷髅仆从。",
          [summon("分裂", servant, 2)], m_rangeType=1, m_compareSymbol=3,
          m_commonValue_compareValue=value(0.4), m_limitCount=True, m_count=1)
    trait(89012, "Data_Characteristic_Spawn", "坚甲", "登场时防御力提高60%，持续整场战斗。",
          [buff("坚甲", 31, of_target(30, 0.6), 300)])


def write_json(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as out:
        json.dump(data, out, ensure_ascii=False, indent=2)
        out.write("\n")


def write_manifest(path, manifest):
    """The manifest in its own layout: one line per entry."""
    lines = ["{", '  "version": %s,' % json.dumps(manifest["version"]), '  "entries": [']
    entries = manifest["entries"]
    for i, entry in enumerate(entries):
        text = json.dumps(entry, ensure_ascii=False)
        lines.append("    { " + text[1:-1] + " }" + ("," if i + 1 < len(entries) else ""))
    lines += ["  ]", "}"]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def main():
    build()
    seen = set()
    for location, file_name, tags, data in files:
        if location in seen:
            raise SystemExit("written twice: " + location)
        seen.add(location)
        write_json(os.path.join(ROOT, file_name), data)
    manifest_path = os.path.join(ROOT, "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    listed = {e["location"]: e for e in manifest["entries"]}
    for location, file_name, tags, _ in files:
        if location in listed:
            listed[location]["file"] = file_name
            listed[location]["tags"] = tags
        else:
            entry = {"location": location, "kind": "data", "file": file_name, "tags": tags}
            manifest["entries"].append(entry)
            listed[location] = entry
    write_manifest(manifest_path, manifest)
    print("%d files" % len(files))


if __name__ == "__main__":
    main()
