#!/usr/bin/env python3
"""Writes the bestiary of the package "Default": the monsters, bosses and summoned units with their skill
combos, the skills and the execute steps and effects they run, and the elite traits. Run it from anywhere;
it writes into assets/Default/ next to this repository's tools folder and lists its files in manifest.json
(it re-reads the manifest, updates its own entries, appends the missing ones and drops the entries of its
own folders that it no longer writes):

    actors/<id>.json                         monsters (50001-50013), bosses (60001-60006), summons (7000x)
    characteristics/<id>.json                the elite traits 屏障 89001 and 89009-89018, and 89019 (the
                                             barrier's renewal, given by 屏障); the fixtures 89002-89008 stay
    skills/monster/<id>.json                 skills ("怪物技能_<id>", "领主技能_<id>", "召唤物技能_<id>")
    skills/monster/<location>.json           the steps, payloads, searches, shapes and effects they use

Every skill shows itself: a hit spark on its target, a missile that carries the hit, a ring over an area, a
glow over the units it helps. Every boss has a warning-range attack: a circle that fills on the ground and
strikes when full. The effect templates are make_effect_assets.py's (特效_<kind>_<palette>, 特效_飞弹, 警戒区域_圆形),
the bodies are drawn by make_actor_assets.py, the skill and trait icons by make_skill_icons.py beside this
file. Only the Python standard library is used.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "assets", "Default")
FOLDER = "skills/monster"
# The folders whose files are all this tool's: what it no longer writes there is removed.
OWN_FOLDERS = (FOLDER,)
TRAIT_ICON_ATLAS = "Atlas_EliteTraitIcon"

files = []  # (location, file, tags, json)
SERVANT = None  # the skeleton servant's record, summoned by a monster, a boss and a trait


def add(location, folder, data, tags=()):
    files.append((location, folder + "/" + location + ".json", list(tags), data))
    return location


def part(location, data):
    return add(location, FOLDER, data)


def value(v):
    return {"m_valueType": 2, "m_customValue": v}


def simple(v):
    return {"m_simpleMode": True, "m_simpleValue": v}


# Property codes of the formulas and property states.
LOST_HEALTH, MAX_HEALTH = 2, 7
BASE_ATTACK, EXTRA_ATTACK, TOTAL_ATTACK = 20, 21, 22
BASE_DEFENCE, EXTRA_DEFENCE, TOTAL_DEFENCE = 30, 31, 32
EXTRA_ATTACK_SPEED, EXTRA_MOTION_SPEED = 61, 101
# Stack kinds (Enum_State.OnlyCountType) and timed kinds (Enum_State.OnlyTimeType).
BARRIER, PURIFY, RESIST, LIFESTEAL, POISON = 1, 2, 4, 8, 32
INVINCIBLE, STUN, ROOTED = 1, 4, 128
SET, PLUS = 0, 1  # ValueChanger.ChangeType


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
    """The enemies inside a circle around the caster (widened by its body radius) or around the run's
    remembered point (the cast's aim, or where a warning range stood)."""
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


def passed(step, search=None, on_owner=False):
    """The target fields of a step: a search, or the target passed in (the caster with `on_owner`)."""
    step["m_searchType"] = 0 if search else 1
    step["m_inputOwner"] = on_owner
    if search:
        step["m_data_search"] = search
    return step


# ---- Steps ----

def damage(name, k, search=None, true_damage=False, split=0, on_owner=False, formula=None, delay=0.0):
    """A hit of k times the caster's attack; `split` spreads it over that many parts. `delay` is for a blow
    that ends its own caster: it comes `delay` seconds late (the first of two runs one interval apart; the
    caster is gone by the second), so the caster's effects show meanwhile."""
    payload = part("怪物伤害_" + name, {"$type": "Data_Damage",
                                        "m_container_formula": formula or of_source(TOTAL_ATTACK, k),
                                        "m_trueDamage": true_damage})
    step = passed({"$type": "Data_Execute_Damage"}, search, on_owner)
    step["m_data_damage"] = payload
    if split:
        step["m_multipleTime"] = True
        step["m_executeTime"] = split
    if delay:
        step["m_multipleCount"] = True
        step["m_container_formula_executeCount"] = simple(2)
        step["m_executeInterval"] = delay
    return part("怪物步骤_" + name, step)


def heal(name, formula, search=None, on_owner=False):
    payload = part("怪物恢复_" + name, {"$type": "Data_Recover", "m_container_formula": formula})
    step = passed({"$type": "Data_Execute_Recover"}, search, on_owner)
    step["m_data_recover"] = payload
    return part("怪物步骤_恢复_" + name, step)


def buff(name, changes, seconds, search=None, on_owner=False, debuff=False):
    """Property states for `seconds`: `changes` is one (code, formula) pair or a list of them."""
    if isinstance(changes, tuple):
        changes = [changes]
    items = []
    for i, (code, formula) in enumerate(changes):
        location = "怪物状态_" + name + ("" if i == 0 else "_%d" % (i + 1))
        state = part(location, {"$type": "Data_State_Property", "m_propertyType": code, "m_accmulationType": 0,
                                "m_container_formula_propValue": formula})
        items.append({"m_data_state_property": state})
    step = passed({"$type": "Data_Execute_State_Property", "m_stateProperty": 1 if debuff else 0,
                   "m_container_formula_time": simple(seconds), "m_container_formula_count": simple(1),
                   "m_maxCount": 1, "m_list_item": items}, search, on_owner)
    return part("怪物步骤_状态_" + name, step)


def stacks(name, kinds, count, search=None, on_owner=False, change=SET):
    """Stack states of the kinds given (barrier, purify, resist, lifesteal, poison): with SET the target has
    at least `count` afterwards, with PLUS it gains `count`."""
    step = passed({"$type": "Data_Execute_State_OnlyCount", "m_stateOperation": 0, "m_valueChangeType_count": change,
                   "m_container_formula_count": simple(count),
                   "m_list_item": [{"m_stateType": k} for k in kinds]}, search, on_owner)
    return part("怪物步骤_层数_" + name, step)


def control(name, kind, seconds, search=None):
    """A timed state (stun, root, invincibility) of `seconds` on the target."""
    step = passed({"$type": "Data_Execute_State_OnlyTime", "m_stateOperation": 0, "m_valueChangeType_time": SET,
                   "m_container_formula_time": simple(seconds), "m_list_item": [{"m_stateType": kind}]}, search)
    return part("怪物步骤_时效_" + name, step)


def dash(name, distance, hits):
    motion = part("怪物位移_" + name, {"$type": "Data_Motion", "m_type": 0,
                                        "m_commonValue_forcedMovement": value(distance), "m_contactActive": True,
                                        "m_contactStopDash": True,
                                        "m_container_execute": {"m_list_execute": hits}})
    return part("怪物步骤_位移_" + name, {"$type": "Data_Execute_Motion", "m_searchType": 1, "m_data_motion": motion})


def teleport(name):
    """The caster appears at the run's remembered point (the cast's aim, or where an effect stood)."""
    motion = part("怪物位移_" + name, {"$type": "Data_Motion", "m_type": 3, "m_commonValue_forcedMovement": value(0)})
    return part("怪物步骤_位移_" + name, {"$type": "Data_Execute_Motion", "m_searchType": 1, "m_inputOwner": True,
                                      "m_data_motion": motion})


def knock(name, distance, search=None):
    motion = part("怪物位移_" + name, {"$type": "Data_Motion", "m_type": 2,
                                        "m_commonValue_forcedMovement": value(distance)})
    return part("怪物步骤_" + name, passed({"$type": "Data_Execute_Motion", "m_data_motion": motion}, search))


def summon(name, summoned, count):
    payload = part("怪物召唤_" + name, {"$type": "Data_Summon", "m_data_actor_summoned": summoned,
                                        "m_container_formula": simple(count)})
    return part("怪物步骤_召唤_" + name, {"$type": "Data_Execute_Summon", "m_searchType": 1, "m_inputOwner": True,
                                     "m_data_summon": payload})


def give_trait(name, trait_location):
    """Gives the target (the caster for a trait's own run) another trait."""
    operation = part("怪物操作_" + name, {"$type": "Data_SpecialOperation_Actor", "m_operationType": 6,
                                          "m_data_characteristic": trait_location})
    return part("怪物步骤_特性_" + name, {"$type": "Data_Execute_SpecialOperation", "m_searchType": 1,
                                      "m_inputOwner": False, "m_commonValue": value(1),
                                      "m_list_item": [{"m_data_specialOperation": operation}]})


# ---- Effects ----
# Motion 静止 0, 绑定角色 1, 直线追踪 2; position 自身位置 0, 目标位置 1; size 成倍缩放 0.

def effect(name, data, search=None, on_owner=False):
    """A particle step showing the effect record `data` ("怪物特效_<name>", the step "怪物步骤_特效_<name>");
    the helpers below name their effects by kind: 命中, 自身, 落点, 飞弹, 警戒."""
    record = dict({"$type": "Data_Particle", "m_particleType": 0, "m_timeType": 0, "m_duringTime": 1.0,
                   "m_sizeType": 0, "m_size": 1.0, "m_motionType": 0, "m_positionType": 1}, **data)
    particle = part("怪物特效_" + name, record)
    return part("怪物步骤_特效_" + name, passed({"$type": "Data_Execute_Particle", "m_data_particle": particle},
                                             search, on_owner))


def on_target(name, prefab, size, search=None):
    """A spark that follows the target (the step's passed-in or searched unit)."""
    return effect("命中_" + name, {"m_prefab": prefab, "m_size": size, "m_motionType": 1, "m_positionType": 1},
                  search)


def at_self(name, prefab, size):
    """A ring or burst left where the caster stands."""
    return effect("自身_" + name, {"m_prefab": prefab, "m_size": size, "m_positionType": 0})


def at_point(name, prefab, size):
    """A burst at the run's remembered point: the cast's aim, or where a warning range stood."""
    return effect("落点_" + name, {"m_prefab": prefab, "m_size": size, "m_positionType": 1})


def missile(name, prefab, speed, hits, size=1.0):
    """A missile from the caster that homes on the target and runs `hits` on it when it arrives (or where it
    is when its life ends)."""
    return effect("飞弹_" + name, {"m_prefab": prefab, "m_size": size, "m_motionType": 2, "m_positionType": 1,
                         "m_speed": speed, "m_duringTime": 3.0, "m_container_execute": {"m_list_execute": hits}})


def warning(name, radius, seconds, hits, at_target=True, spread=None):
    """A warning range: a circle of `radius` that fills on the ground for `seconds` at the cast's aim (or at
    the caster), `spread` moving it by a random distance in [min, max], then runs `hits` there (searches of
    start point 目标位置 find the units inside it)."""
    data = {"m_particleType": 1, "m_warningRangeParticleType": 0, "m_duringTime": seconds, "m_size": 2 * radius,
            "m_positionType": 1 if at_target else 0, "m_container_execute": {"m_list_execute": hits}}
    if spread:
        data["m_useRandomPosition"] = True
        data["m_randomDistance"] = {"m_minValue": value(spread[0]), "m_maxValue": value(spread[1])}
    return effect("警戒_" + name, data)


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


ELITE_TRAITS = []  # (id, name) of the traits tagged 精英特性, for their icons


def trait(tid, kind, name, describe, steps, elite=True, **fields):
    data = {"$type": kind, "m_name": name, "m_describe": describe,
            "m_container_execute": {"m_list_execute": steps}}
    if elite:
        data["m_icon"] = {"atlas": TRAIT_ICON_ATLAS, "sprite": name}
        ELITE_TRAITS.append((tid, name))
    data.update(fields)
    add(str(tid), "characteristics", data, ["精英特性"] if elite else [])


def build():
    ELITE_TRAITS.clear()
    build_monsters()
    build_bosses()
    build_traits()


# ---- Monsters ----------------------------------------------------------------------------------------
# Personalities: 勇猛的 0 (never steps back), 风筝战术的 1 (steps back by its reach after each cast: it
# keeps its distance), 胆小的 2 (steps back a random 0.5 to 2 further). Classes: melee 0, ranged 1,
# control 2, support 3.

def build_monsters():
    global SERVANT
    # 50001 green slime: the melee chaser.
    bite = skill(1, 500011, "黏液撞击", [damage("黏液撞击", 1.0), on_target("黏液撞击", "特效_爆发_毒", 0.7)],
                 0.4, 1.5, describe="撞向目标，造成100%攻击力的伤害。")
    monster(50001, "绿史莱姆", 0, 0, [combo(bite)], 120, 12, 4, 0.8, 0.5)

    # 50002 skeleton archer: the ranged shooter, keeps its distance; its arrows fly.
    arrow = skill(1, 500021, "骨箭", [missile("骨箭", "特效_飞弹_骨", 9, [damage("骨箭", 1.0)], 0.7)],
                  5.0, 2.0, chant=0.3, describe="射出一支骨箭，命中造成100%攻击力的伤害。")
    volley = skill(1, 500022, "穿刺箭",
                   [missile("穿刺箭", "特效_飞弹_骨", 12, [damage("穿刺箭", 1.6),
                                                          on_target("穿刺箭", "特效_斩击_骨", 0.9)], 0.9)],
                   6.0, 6.0, chant=0.8, start_cd=2, describe="蓄力射出穿刺箭，命中造成160%攻击力的伤害。")
    monster(50002, "骷髅弓手", 1, 1, [combo(volley), combo(arrow)], 90, 16, 2, 1.0, 0.45, crit=0.1)

    # 50003 stone guard: the tank, hardens itself and shakes the ground.
    harden = skill(1, 500031, "石化护甲", [buff("石化护甲", (EXTRA_DEFENCE, of_source(TOTAL_DEFENCE, 1.0)), 5,
                                             on_owner=True), on_target("石化护甲", "特效_上升_圣", 1.4)],
                   0.5, 10.0, tag=TAG_BUFF, own=True, describe="防御力翻倍，持续5秒。")
    stomp_area = circle_area("震地", 1.6, False)
    stomp = skill(1, 500032, "震地", [damage("震地", 0.9, search=stomp_area), knock("震地击退", 1.5, stomp_area),
                                    at_self("震地", "特效_冲击波_岩", 4.6)],
                  0.6, 4.0, chant=0.6, describe="重踏地面，伤害并击退周围的敌人。")
    monster(50003, "石像守卫", 0, 2, [combo(harden), combo(stomp)], 260, 10, 14, 0.55, 0.7, toughness=0.4)

    # 50004 poison slime: the fast swarm, small and quick, poison over time.
    sting = skill(1, 500041, "毒刺", [damage("毒刺", 0.5, split=3), on_target("毒刺", "特效_爆发_毒", 0.5)],
                  0.3, 1.2, describe="毒刺分三次造成共50%攻击力的伤害。")
    monster(50004, "毒刺史莱姆", 0, 0, [combo(sting)], 45, 8, 1, 1.5, 0.35, atkSpeed=1.3)

    # 50005 dryad priest: the healer and buffer.
    ally_area = allies_area("祝福", 3.0)
    cure = skill(1, 500051, "治愈之光", [heal("治愈之光", of_target(MAX_HEALTH, 0.15), search=WEAKEST_ALLY),
                                     on_target("治愈之光", "特效_上升_木", 1.2, search=WEAKEST_ALLY)],
                 0.5, 5.0, chant=0.8, tag=TAG_HEAL, own=True, describe="为生命最低的友军恢复15%最大生命值。")
    bless = skill(1, 500052, "森林祝福", [buff("森林祝福", (EXTRA_ATTACK, of_target(BASE_ATTACK, 0.3)), 6,
                                           search=ally_area),
                                      on_target("森林祝福", "特效_上升_圣", 1.0, search=ally_area)],
                  0.5, 9.0, chant=0.5, tag=TAG_BUFF, own=True, start_cd=3, describe="周围友军攻击力提高30%，持续6秒。")
    thorn = skill(1, 500053, "荆棘", [missile("荆棘", "特效_飞弹_木", 8, [damage("荆棘", 0.8)], 0.7)], 4.0, 2.5,
                  describe="掷出荆棘，命中造成80%攻击力的伤害。")
    monster(50005, "树精祭司", 2, 3, [combo(cure), combo(bless), combo(thorn)], 110, 8, 6, 0.8, 0.55)

    # 50006 wild boar: the charger, dashes into its target.
    gore = [damage("獠牙冲锋", 1.8), on_target("獠牙冲锋", "特效_斩击_岩", 1.2)]
    charge = skill(1, 500061, "獠牙冲锋", [at_self("獠牙冲锋", "特效_冲击波_岩", 1.6), dash("獠牙冲锋", 5.0, gore)],
                   4.0, 5.0, chant=0.7, tag=TAG_MOTION, describe="冲向目标，撞击造成180%攻击力的伤害。")
    tusk = skill(1, 500062, "顶撞", [damage("顶撞", 1.0), on_target("顶撞", "特效_爆发_岩", 0.7)], 0.4, 1.6,
                 describe="用獠牙顶撞目标。")
    monster(50006, "野猪冲锋者", 0, 0, [combo(charge), combo(tusk)], 150, 15, 5, 1.1, 0.55)

    # 50007 blast mushroom: the exploder, runs in and bursts (it lasts a moment after, so its burst shows).
    burst_area = circle_area("自爆", 1.8, False)
    burst = skill(1, 500071, "孢子爆裂",
                  [damage("孢子爆裂", 3.0, search=burst_area), at_self("孢子爆裂", "特效_冲击波_毒", 4.5),
                   at_self("孢子爆裂_核心", "特效_爆发_毒", 2.0),
                   damage("孢子爆裂_自身", 0, on_owner=True, true_damage=True,
                          formula=of_target(MAX_HEALTH, 10), delay=0.35)],
                  0.3, 3.0, chant=0.8, describe="吟唱后自爆，对周围敌人造成300%攻击力的伤害。")
    monster(50007, "爆裂蘑菇", 0, 2, [combo(burst)], 70, 20, 2, 1.2, 0.45)

    # 50008 bone caller: the summoner of skeleton servants.
    servant_bite = skill(3, 700021, "骨爪", [damage("骨爪", 1.0), on_target("骨爪", "特效_斩击_骨", 0.6)], 0.4, 1.4)
    SERVANT = summoned(70002, "骷髅仆从", [combo(servant_bite)], 0.4, 0.6, 1.1, 3)
    call = skill(1, 500081, "亡骨召唤", [summon("亡骨召唤", SERVANT, 2), at_self("亡骨召唤", "特效_上升_暗", 1.4)],
                 0.5, 8.0, chant=1.0, tag=TAG_SUMMON, own=True, describe="召唤两只骷髅仆从。")
    curse = skill(1, 500082, "衰弱诅咒",
                  [missile("衰弱诅咒", "特效_飞弹_暗", 7,
                           [buff("衰弱诅咒", (EXTRA_ATTACK, of_target(TOTAL_ATTACK, -0.2)), 4, debuff=True),
                            damage("衰弱诅咒", 0.6), on_target("衰弱诅咒", "特效_爆发_暗", 0.9)])],
                  4.5, 5.0, chant=0.5, start_cd=2, describe="诅咒目标，攻击力降低20%，持续4秒。")
    monster(50008, "骨灵召唤师", 2, 3, [combo(call), combo(curse)], 100, 10, 4, 0.8, 0.5)

    # 50009 fire caster: a second ranged kind, a chanted blast at the target's feet.
    blast_area = circle_area("火焰爆炸", 1.2, True)
    blast = skill(1, 500091, "火焰爆炸", [damage("火焰爆炸", 1.4, search=blast_area),
                                      at_point("火焰爆炸", "特效_爆发_火", 2.0),
                                      at_point("火焰爆炸_冲击", "特效_冲击波_火", 2.4)],
                  5.5, 3.5, chant=0.9, describe="在目标脚下引爆火焰，造成140%攻击力的范围伤害。")
    bolt = skill(1, 500092, "火花", [missile("火花", "特效_飞弹", 10, [damage("火花", 0.8)], 0.6)], 5.0, 1.8,
                 describe="射出火花，命中造成80%攻击力的伤害。")
    monster(50009, "火焰术士", 1, 1, [combo(blast, bolt)], 85, 18, 2, 0.9, 0.45)

    # 50010 wind ranger: the kiter. Quick on its feet, it shoots, pushes its target away with an arrow and
    # follows with a heavy one, and steps back after every cast.
    gust = skill(1, 500101, "疾风箭", [missile("疾风箭", "特效_飞弹_木", 11, [damage("疾风箭", 0.9)], 0.6)],
                 5.0, 1.6, chant=0.2, describe="射出疾风箭，命中造成90%攻击力的伤害。")
    repel = skill(1, 500102, "震退箭",
                  [missile("震退箭", "特效_飞弹_骨", 13, [damage("震退箭", 0.8), knock("震退箭击退", 2.5),
                                                         on_target("震退箭", "特效_爆发_骨", 0.9)], 0.8)],
                  4.5, 6.0, chant=0.4, start_cd=1, describe="射出震退箭，伤害并击退目标。")
    chase = skill(1, 500103, "追风箭",
                  [missile("追风箭", "特效_飞弹_木", 14, [damage("追风箭", 1.4),
                                                         on_target("追风箭", "特效_斩击_冰", 0.9)], 0.9)],
                  5.5, 6.0, chant=0.3, start_cd=1, describe="追射一支重箭，命中造成140%攻击力的伤害。")
    monster(50010, "风行游侠", 1, 1, [combo(repel, chase), combo(gust)], 80, 14, 2, 1.25, 0.45, crit=0.12)

    # 50011 shield warden: the protector. Slow and sturdy, it shields every ally around it with barriers
    # and stuns with its shield.
    guard_area = allies_area("守护之盾", 4.0)
    guard = skill(1, 500111, "守护之盾", [stacks("守护之盾", [BARRIER], 2, search=guard_area),
                                      on_target("守护之盾", "特效_上升_圣", 1.1, search=guard_area)],
                  0.5, 9.0, chant=0.6, tag=TAG_BUFF, own=True, describe="为周围4范围内的友军提供2层屏障。")
    bash = skill(1, 500112, "盾击", [damage("盾击", 0.9), control("盾击", STUN, 0.6),
                                   on_target("盾击", "特效_爆发_圣", 0.9)],
                 0.5, 4.0, chant=0.3, start_cd=1, describe="以盾猛击目标，造成伤害并眩晕0.6秒。")
    monster(50011, "铁壁盾卫", 0, 3, [combo(guard), combo(bash)], 220, 11, 12, 0.7, 0.65, toughness=0.3)

    # 50012 shadow assassin: the ambusher. Timid, it vanishes in a puff, appears beside its target with a
    # blow and runs off, comes back to stab, and cuts between. It lands beside its target, never on it: a
    # unit standing on its target has no way to step back from it.
    arrival = effect("落点_暗影突袭", {"m_prefab": "特效_爆发_暗", "m_size": 1.2, "m_positionType": 1,
                                   "m_useRandomPosition": True,
                                   "m_randomDistance": {"m_minValue": value(1.0), "m_maxValue": value(1.3)},
                                   "m_container_execute": {"m_list_execute": [
                                       teleport("暗影突袭"), damage("暗影突袭", 1.5),
                                       on_target("暗影突袭", "特效_斩击_暗", 1.2)]}})
    ambush = skill(1, 500121, "暗影突袭", [at_self("暗影突袭_离开", "特效_爆发_暗", 1.2), arrival],
                   6.0, 7.0, chant=0.6, tag=TAG_MOTION | TAG_DAMAGE,
                   describe="遁入暗影，出现在目标身边并造成150%攻击力的伤害。")
    stab = skill(1, 500122, "背刺", [damage("背刺", 1.6), on_target("背刺", "特效_斩击_血", 0.9)], 0.4, 7.0,
                 describe="突袭后背刺目标，造成160%攻击力的伤害。")
    cut = skill(1, 500123, "暗刃", [damage("暗刃", 1.0), on_target("暗刃", "特效_斩击_暗", 0.7)], 0.4, 1.5,
                describe="以暗刃划过目标，造成100%攻击力的伤害。")
    monster(50012, "暗影刺客", 2, 0, [combo(ambush, stab), combo(cut)], 75, 17, 2, 1.3, 0.45, crit=0.2)

    # 50013 frost mage: the slower. Its bolts chill, its frozen ground (a warning range) slows everyone in it.
    chill = buff("寒冰箭", (EXTRA_MOTION_SPEED, simple(-0.4)), 2.5, debuff=True)
    frost_bolt = skill(1, 500131, "寒冰箭",
                       [missile("寒冰箭", "特效_飞弹_冰", 9, [damage("寒冰箭", 0.7), chill,
                                                             on_target("寒冰箭", "特效_爆发_冰", 0.8)], 0.7)],
                       4.5, 2.2, chant=0.3, describe="射出寒冰箭，造成伤害并减速2.5秒。")
    ground_area = circle_area("冰封之地", 1.4, True)
    ground = skill(1, 500132, "冰封之地",
                   [warning("冰封之地", 1.4, 1.0,
                            [damage("冰封之地", 1.0, search=ground_area),
                             buff("冰封之地", (EXTRA_MOTION_SPEED, simple(-0.5)), 3, search=ground_area, debuff=True),
                             at_point("冰封之地", "特效_冲击波_冰", 2.8)])],
                   5.0, 7.0, chant=0.6, start_cd=2, describe="冻结目标脚下的地面，1秒后伤害并大幅减速其中的敌人。")
    icicle = skill(1, 500133, "冰棱",
                   [missile("冰棱", "特效_飞弹_冰", 12, [damage("冰棱", 1.1), on_target("冰棱", "特效_斩击_冰", 0.8)], 0.8)],
                   5.0, 7.0, chant=0.2, start_cd=2, describe="冰封之后追加一枚冰棱，造成110%攻击力的伤害。")
    monster(50013, "冰霜巫师", 1, 2, [combo(ground, icicle), combo(frost_bolt)], 85, 15, 3, 0.85, 0.45)

    # 70001 spirit wolf keeps its fixture numbers and gets a bite.
    wolf_bite = skill(3, 700011, "撕咬", [damage("撕咬", 1.0), on_target("撕咬", "特效_斩击_血", 0.6)], 0.4, 1.2)
    summoned(70001, "灵狼", [combo(wolf_bite)], 0.5, 0.5, 1.3, 2, defence=0.4, radius=0.5, crit=0.1,
             atk_speed=1.5)


# ---- Bosses ------------------------------------------------------------------------------------------
# Each boss has a plain blow, a combo of its own (a lead-in and a finisher) and at least one warning-range
# attack. A skill stands in one combo item only: each has one handler, and so one cooldown, on its unit.

def build_bosses():
    # 60001 lava colossus: fists; falling fire at the target (a warning range), then an eruption around it.
    fist = skill(2, 600011, "熔岩重拳", [damage("熔岩重拳", 1.2), on_target("熔岩重拳", "特效_爆发_火", 1.3)], 0.6, 1.8,
                 describe="熔岩巨拳砸向目标。")
    erupt_area = circle_area("熔岩喷发", 2.8, False)
    erupt = skill(2, 600012, "熔岩喷发", [damage("熔岩喷发", 1.5, search=erupt_area),
                                      knock("熔岩喷发击退", 2.0, erupt_area),
                                      at_self("熔岩喷发", "特效_冲击波_火", 8.6)],
                  1.0, 7.0, chant=1.2, start_cd=3, describe="熔岩从脚下喷发，伤害并击退周围的敌人。")
    field_area = circle_area("烈焰领域", 1.8, True)
    field = skill(2, 600013, "烈焰领域",
                  [warning("烈焰领域", 1.8, 1.2, [damage("烈焰领域", 0.6, search=field_area, split=4),
                                                 at_point("烈焰领域", "特效_爆发_火", 3.0),
                                                 at_point("烈焰领域_冲击", "特效_冲击波_火", 3.6)])],
                  6.0, 9.0, chant=1.0, start_cd=5, describe="在目标处标出烈焰领域，1.2秒后持续灼烧其中的敌人。")
    boss(60001, "熔岩巨像", 0, [combo(fist, priority=3), combo(field, erupt, priority=2)], 2400, 40, 20, 0.7, 1.5,
         0.5)

    # 60002 bone king: a hammer, a charge into a sweep (telegraphed around it), a raised guard of servants.
    cleave_area = circle_area("骨刃横扫", 3.0, True)
    cleave = skill(2, 600021, "骨刃横扫",
                   [warning("骨刃横扫", 3.0, 0.8, [damage("骨刃横扫", 1.3, search=cleave_area),
                                                  at_point("骨刃横扫", "特效_冲击波_骨", 6.0)], at_target=False)],
                   1.0, 2.5, chant=0.4, describe="骨刃蓄势，0.8秒后横扫周围的敌人。")
    raise_dead = skill(2, 600022, "亡者复苏", [summon("亡者复苏", SERVANT, 3), at_self("亡者复苏", "特效_上升_暗", 2.0)],
                       0.5, 12.0, chant=1.2, tag=TAG_SUMMON, own=True, start_cd=4, describe="唤起三只骷髅仆从。")
    king_charge = skill(2, 600023, "王之冲锋",
                        [at_self("王之冲锋", "特效_冲击波_骨", 2.4),
                         dash("王之冲锋", 6.0, [damage("王之冲锋", 2.0), on_target("王之冲锋", "特效_斩击_骨", 1.5)])],
                        5.0, 8.0, chant=0.8, tag=TAG_MOTION, start_cd=6, describe="冲向目标，撞击造成200%攻击力的伤害。")
    smash = skill(2, 600024, "骨锤重击", [damage("骨锤重击", 1.1), on_target("骨锤重击", "特效_爆发_骨", 1.4)], 0.7, 1.8,
                  describe="以骨锤重击目标。")
    boss(60002, "骷髅王", 0, [combo(smash, priority=3), combo(king_charge, cleave, priority=2),
                           combo(raise_dead, priority=1)], 4200, 55, 28, 0.85, 1.4, 0.6)

    # 60003 ancient treant: a whip, roots at range (telegraphed) then a withering aura, a self heal.
    root_area = circle_area("缠绕根须", 1.6, True)
    roots = skill(2, 600031, "缠绕根须",
                  [warning("缠绕根须", 1.6, 0.9,
                           [damage("缠绕根须", 1.1, search=root_area),
                            buff("缠绕根须", (EXTRA_MOTION_SPEED, simple(-0.4)), 3, search=root_area, debuff=True),
                            at_point("缠绕根须", "特效_爆发_木", 3.2)])],
                  6.0, 4.0, chant=0.7, describe="根须从目标脚下钻出，0.9秒后伤害并减速其中的敌人。")
    renew = skill(2, 600032, "古木新生", [heal("古木新生", of_source(MAX_HEALTH, 0.08), on_owner=True),
                                      buff("古木新生", (EXTRA_DEFENCE, of_source(TOTAL_DEFENCE, 0.5)), 6, on_owner=True),
                                      on_target("古木新生", "特效_上升_木", 2.6)],
                  0.5, 15.0, chant=1.5, tag=TAG_HEAL, own=True, start_cd=8, describe="恢复8%最大生命值，防御力提高50%。")
    wither_area = circle_area("凋零", 3.2, False)
    wither = skill(2, 600033, "凋零", [damage("凋零", 0.5, search=wither_area, split=5),
                                     at_self("凋零", "特效_冲击波_毒", 9.8)],
                   2.0, 10.0, chant=1.0, start_cd=5, describe="散发凋零之气，持续伤害周围的敌人。")
    whip = skill(2, 600034, "树鞭", [damage("树鞭", 1.0), on_target("树鞭", "特效_斩击_岩", 1.4)], 1.5, 2.0,
                 describe="挥动枝条抽打目标。")
    boss(60003, "远古树妖", 0, [combo(whip, priority=3), combo(roots, wither, priority=2), combo(renew, priority=1)],
         6500, 70, 36, 0.6, 1.7, 0.7)

    # 60004 frost queen: ice shards; a blizzard of three warning circles around the target, then a frost nova
    # around her.
    shard = skill(2, 600041, "冰锥",
                  [missile("冰锥", "特效_飞弹_冰", 11,
                           [damage("冰锥", 1.0), buff("冰锥", (EXTRA_MOTION_SPEED, simple(-0.3)), 2, debuff=True),
                            on_target("冰锥", "特效_爆发_冰", 1.0)], 1.0)],
                  7.0, 2.0, chant=0.3, describe="射出冰锥，伤害并减速目标。")
    storm_area = circle_area("暴风雪", 1.3, True)
    storm_hits = [damage("暴风雪", 1.2, search=storm_area),
                  buff("暴风雪", (EXTRA_MOTION_SPEED, simple(-0.5)), 2.5, search=storm_area, debuff=True),
                  at_point("暴风雪", "特效_冲击波_冰", 2.6)]
    storm_circle = warning("暴风雪", 1.3, 1.1, storm_hits, spread=(0.3, 2.4))
    storm = skill(2, 600042, "暴风雪", [storm_circle, storm_circle, storm_circle], 7.0, 8.0, chant=0.8, start_cd=3,
                  describe="在目标周围降下三团暴风雪，1.1秒后伤害并减速其中的敌人。")
    nova_area = circle_area("寒冰新星", 3.2, True)
    nova = skill(2, 600043, "寒冰新星",
                 [warning("寒冰新星", 3.2, 1.4, [damage("寒冰新星", 1.4, search=nova_area),
                                                control("寒冰新星", ROOTED, 1.2, search=nova_area),
                                                at_point("寒冰新星", "特效_冲击波_冰", 6.4)], at_target=False)],
                 2.5, 11.0, chant=0.6, start_cd=6, describe="寒气聚集，1.4秒后冻结周围的敌人。")
    boss(60004, "冰霜女王", 0, [combo(shard, priority=3), combo(storm, nova, priority=2)], 3600, 50, 26, 0.75, 1.5,
         0.6)

    # 60005 abyss lord: claws, a charge into a flaming cleave, a rain of hellfire (five warning circles) and a
    # slow, wide doom around it.
    flame_cut = skill(2, 600051, "魔焰斩", [damage("魔焰斩", 1.6), on_target("魔焰斩", "特效_斩击_火", 1.6)],
                      0.8, 8.0, describe="冲锋之后挥出魔焰斩，造成160%攻击力的伤害。")
    rain_area = circle_area("地狱火雨", 1.2, True)
    rain_circle = warning("地狱火雨", 1.2, 1.3, [damage("地狱火雨", 1.1, search=rain_area),
                                                at_point("地狱火雨", "特效_爆发_火", 1.6)], spread=(0.5, 3.0))
    rain = skill(2, 600052, "地狱火雨", [rain_circle] * 5, 8.0, 9.0, chant=1.0, start_cd=3,
                 describe="召来五团地狱火雨，1.3秒后落在标出的地方。")
    abyss_charge = skill(2, 600053, "深渊冲锋",
                         [at_self("深渊冲锋", "特效_冲击波_暗", 2.4),
                          dash("深渊冲锋", 6.0, [damage("深渊冲锋", 1.6), on_target("深渊冲锋", "特效_斩击_暗", 1.4)])],
                         6.0, 8.0, chant=0.6, tag=TAG_MOTION, start_cd=5, describe="冲向目标，撞击造成160%攻击力的伤害。")
    doom_area = circle_area("末日审判", 3.8, True)
    doom = skill(2, 600054, "末日审判",
                 [warning("末日审判", 3.8, 1.8, [damage("末日审判", 2.2, search=doom_area),
                                                at_point("末日审判", "特效_冲击波_暗", 7.6),
                                                at_point("末日审判_核心", "特效_爆发_暗", 4.0)], at_target=False)],
                 3.0, 16.0, chant=0.8, start_cd=10, describe="深渊之力聚集，1.8秒后重创周围的敌人。")
    claw = skill(2, 600055, "魔爪", [damage("魔爪", 1.0), on_target("魔爪", "特效_斩击_暗", 1.4)], 0.7, 1.6,
                 describe="以魔爪撕裂目标。")
    boss(60005, "深渊魔王", 0, [combo(claw, priority=3), combo(abyss_charge, flame_cut, priority=2),
                             combo(rain, priority=2), combo(doom, priority=1)], 4800, 58, 30, 0.9, 1.6, 0.6)

    # 60006 venom queen: a poisoned fang, a web (a warning range) that roots then poison spit, a brood of
    # spiderlings.
    spider_bite = skill(3, 700031, "啃咬", [damage("啃咬", 1.0), on_target("啃咬", "特效_爆发_毒", 0.5)], 0.3, 1.3)
    spiderling = summoned(70003, "小蜘蛛", [combo(spider_bite)], 0.15, 0.25, 1.4, 6, defence=0.2, radius=0.35)
    spit = skill(2, 600061, "毒液喷吐",
                 [missile("毒液喷吐", "特效_飞弹_毒", 9,
                          [damage("毒液喷吐", 0.8), stacks("毒液喷吐", [POISON], 15, change=PLUS),
                           on_target("毒液喷吐", "特效_爆发_毒", 1.0)], 1.0)],
                 6.5, 2.5, chant=0.3, describe="喷出毒液，伤害目标并使其中毒。")
    web_area = circle_area("蛛网", 1.5, True)
    web = skill(2, 600062, "蛛网",
                [warning("蛛网", 1.5, 1.0, [damage("蛛网", 0.9, search=web_area),
                                           control("蛛网", ROOTED, 1.5, search=web_area),
                                           at_point("蛛网", "特效_冲击波_骨", 3.0)])],
                7.0, 7.0, chant=0.5, start_cd=2, describe="向目标吐出蛛网，1秒后束缚落网的敌人1.5秒。")
    brood = skill(2, 600063, "孵化", [summon("孵化", spiderling, 3), at_self("孵化", "特效_爆发_毒", 2.2)],
                  0.5, 14.0, chant=1.0, tag=TAG_SUMMON, own=True, start_cd=5, describe="孵出三只小蜘蛛。")
    fang = skill(2, 600064, "毒牙", [damage("毒牙", 1.0), stacks("毒牙", [POISON], 5, change=PLUS),
                                   on_target("毒牙", "特效_斩击_血", 1.2)], 0.6, 1.8, describe="毒牙咬向目标，使其中毒。")
    boss(60006, "剧毒蛛后", 0, [combo(fang, priority=3), combo(web, spit, priority=2), combo(brood, priority=1)],
         4200, 52, 24, 1.0, 1.5, 0.5)


# ---- Elite traits ------------------------------------------------------------------------------------
# A trait's executes run from its owner on its creator, which for an elite is the elite itself.

def build_traits():
    # 屏障 gives its renewal as a second trait, so the first barrier comes a moment after the elite appears
    # and never adds to barriers the elite was given on the spot.
    renew = barrier_renewal()
    trait(89001, "Data_Characteristic_Spawn", "屏障", "精英怪登场后获得2层屏障，每8秒补足至2层。",
          [give_trait("屏障", renew)])
    trait(89009, "Data_Characteristic_Range_Enter", "狂暴", "生命值首次低于一半时，攻击力提高50%，持续10秒。",
          [buff("狂暴", (EXTRA_ATTACK, of_target(BASE_ATTACK, 0.5)), 10), on_target("狂暴", "特效_爆发_血", 1.4)],
          m_rangeType=1, m_compareSymbol=3, m_commonValue_compareValue=value(0.5), m_limitCount=True, m_count=1)
    trait(89010, "Data_Characteristic_TimeExecute", "再生", "每3秒恢复4%的最大生命值。",
          [heal("再生", of_target(MAX_HEALTH, 0.04))], m_commonValue_beginTime=value(3),
          m_commonValue_time=value(3))
    trait(89011, "Data_Characteristic_Range_Enter", "分裂", "生命值首次低于四成时，分裂出两只骷髅仆从。",
          [summon("分裂", SERVANT, 2), on_target("分裂", "特效_上升_暗", 1.4)], m_rangeType=1, m_compareSymbol=3,
          m_commonValue_compareValue=value(0.4), m_limitCount=True, m_count=1)
    trait(89012, "Data_Characteristic_Spawn", "坚甲", "登场时防御力提高60%，持续整场战斗。",
          [buff("坚甲", (EXTRA_DEFENCE, of_target(BASE_DEFENCE, 0.6)), 300)])
    trait(89013, "Data_Characteristic_Spawn", "迅捷", "登场时移动速度提高0.5，攻击速度提高40%，持续整场战斗。",
          [buff("迅捷", [(EXTRA_MOTION_SPEED, simple(0.5)), (EXTRA_ATTACK_SPEED, simple(0.4))], 300)])
    trait(89014, "Data_Characteristic_TimeExecute", "嗜血", "每8秒获得30层吸血：造成伤害的30%转为生命。",
          [stacks("嗜血", [LIFESTEAL], 30)], m_commonValue_beginTime=value(0.5), m_commonValue_time=value(8))
    frost_aura = [buff("寒霜光环", (EXTRA_MOTION_SPEED, simple(-0.35)), 1.5, debuff=True)]
    trait(89015, "Data_Characteristic_Halo", "寒霜光环", "周围2.5范围内的敌人移动速度降低0.35。", frost_aura,
          m_commonValue_range=value(2.5), m_commonValue_executeTime=value(1), m_targetLayer=2, m_executeType=0)
    burn = [damage("献祭", 0.35), on_target("献祭", "特效_爆发_火", 0.8)]
    trait(89016, "Data_Characteristic_Halo", "献祭", "每秒灼烧周围2范围内的敌人，造成35%攻击力的伤害。", burn,
          m_commonValue_range=value(2), m_commonValue_executeTime=value(1), m_targetLayer=2, m_executeType=0)
    trait(89017, "Data_Characteristic_Range_Enter", "不屈", "生命值首次低于三成时，无敌2秒并恢复20%的最大生命值。",
          [control("不屈", INVINCIBLE, 2), heal("不屈", of_target(MAX_HEALTH, 0.2)),
           on_target("不屈", "特效_上升_圣", 1.6)],
          m_rangeType=1, m_compareSymbol=3, m_commonValue_compareValue=value(0.3), m_limitCount=True, m_count=1)
    trait(89018, "Data_Characteristic_Spawn", "心智坚定", "登场时获得3层抵御和3层净化，抵挡控制与负面状态。",
          [stacks("心智坚定", [RESIST, PURIFY], 3)])


def barrier_renewal():
    """89019: the barrier's renewal, a timed trait that tops the barrier up to 2 stacks (never lowers it)."""
    trait(89019, "Data_Characteristic_TimeExecute", "屏障补充", "每8秒将屏障补足至2层。",
          [stacks("屏障", [BARRIER], 2), on_target("屏障", "特效_上升_圣", 1.2)], elite=False,
          m_commonValue_beginTime=value(0.5), m_commonValue_time=value(8))
    return "89019"


# ---- Output ------------------------------------------------------------------------------------------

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
    written = set()
    for location, file_name, tags, data in files:
        if location in seen:
            raise SystemExit("written twice: " + location)
        seen.add(location)
        written.add(file_name)
        write_json(os.path.join(ROOT, file_name), data)
    # What this tool wrote once into its own folders and no longer writes goes.
    for folder in OWN_FOLDERS:
        for name in sorted(os.listdir(os.path.join(ROOT, folder))):
            if name.endswith(".json") and folder + "/" + name not in written:
                os.remove(os.path.join(ROOT, folder, name))
    # One read and one write of the manifest: other tools edit it too.
    manifest_path = os.path.join(ROOT, "manifest.json")
    with open(manifest_path, encoding="utf-8") as f:
        manifest = json.load(f)
    manifest["entries"] = [e for e in manifest["entries"]
                           if not any(e["file"].startswith(folder + "/") for folder in OWN_FOLDERS)
                           or e["file"] in written]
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
