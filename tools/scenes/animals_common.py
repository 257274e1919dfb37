"""Big animals that answer a touch: an animator state for each tap in turn, their voice, and a puff
of hearts."""

from builder import box, depth_order, obj, sprite


def big_animal(path, name, resource, position, idle, taps, voice, flip=False, hearts_at=(-0.6, 1.9)):
    order = depth_order(position[1])
    hx = -hearts_at[0] if flip else hearts_at[0]
    return obj(name, position, [
        sprite(resource, order, flipX=flip),
        box(resource, (0.85, 0.85)),
        {"type": "Animator", "clips": [idle] + list(taps)},
        {"type": "StateChangerObject", "arrayOfAnimatioinClips": list(taps), "tappingSound": voice},
        {"type": "SwitcherObject", "isParticleSystemBased": True, "arrayOfParticleSystems": [f"{path}/Hearts"],
         "isParticleLoopBased": False},
    ], [obj("Hearts", (hx, hearts_at[1]), [{
        "type": "ParticleSystem", "sprite": "Farm/Heart", "playOnAwake": False, "looping": False, "duration": 1,
        "rateOverTime": 0, "bursts": [[0, 5]], "startLifetime": 1.2, "startSpeed": 1.1, "speedVariation": 0.4,
        "startSize": 0.3, "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "gravityModifier": -0.08,
        "shapeAngle": 35, "shapeRadius": 0.2, "sortingOrder": order + 5}])])
