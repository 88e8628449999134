"""Everyone who is not a student: hiring staff, session staff, listeners,
session hosts and the partner companies' presidents (see cast.py for sizes)."""

from cast import lighter


class People:
    def __init__(self, cast):
        self.cast = cast
        self.defs = cast.people

    def _ctx(self, who, px, line=3.0, **extra):
        ctx = self.cast.context(who, px, line)
        ctx.update(extra)
        return ctx

    # Hiring staff, seated behind the hiring table with their backs to us,
    # facing the students on the floor: 224 x 344 (112 x 172 on screen).
    def checker(self, n):
        c = self.cast
        who = dict(self.defs["checkers"][n - 1])
        chair = c.colour(who.get("chair", "slate"))
        body_s, head_s = 1.2, 1.05
        neck = (112, 142)
        bctx = self._ctx(who, body_s, chair=chair)
        hctx = self._ctx(who, head_s)
        parts = [c.group(neck[0], neck[1], body_s, c.body_rear(who, bctx)),
                 c.group(112, neck[1] - 44 * head_s, head_s, c.head_rear(who, hctx)),
                 c.group(neck[0], neck[1], body_s, c.part("chair.office", bctx))]
        return c.svg(224, 344, "".join(parts))

    # Session room staff behind their tables, facing the room: 90 x 108
    # (45 x 54 on screen; the table covers the lowest 38 pixels).
    def session_staff(self, n):
        c = self.cast
        who = dict(self.defs["session_staff"][n - 1])
        scale = 0.45
        ctx = self._ctx(who, scale, 2.4)
        head_y = 36
        parts = [c.group(45, head_y, scale, c.head_back(who, ctx)),
                 c.group(45, head_y + 52 * scale, scale * 1.05, c.body_bust(who, ctx)),
                 c.group(45, head_y, scale, c.head_front(who, ctx))]
        return c.svg(90, 108, "".join(parts))

    # Two listeners seated side by side, seen from behind as they face the
    # front of the room: 300 x 240 (150 x 120 on screen, rows 45 apart, so each
    # row hides the chairs of the row behind it).
    def listeners(self, n):
        c = self.cast
        pair = self.defs["listeners"][n - 1]
        chair = c.colour(pair.get("chair", "kraft"))
        parts = []
        for x, who in zip((80, 222), pair["seats"]):
            who = dict(who)
            who.setdefault("skin", "s2")
            body_s, head_s = 0.8, 0.7
            bctx = self._ctx(who, body_s, chair=chair)
            hctx = self._ctx(who, head_s)
            neck_y = 134
            pose = who.get("pose")
            parts.append(c.group(x, neck_y, body_s, c.body_rear(who, bctx)))
            tilt = 16 if pose == "doze" else 0
            parts.append(c.group(x, neck_y - 40 * head_s, head_s, c.head_rear(who, hctx), tilt))
            if pose == "hand_up":
                parts.append(c.group(x, neck_y, body_s, c.part("rear.hand_up", bctx)))
            parts.append(c.group(x, neck_y, body_s, c.part("chair.seminar", bctx)))
            if pose == "doze":
                parts.append(c.group(x + 30, 52, 1.0, c.part("zzz", hctx, acc=c.palette["slate"])))
        return c.svg(300, 240, "".join(parts))

    # The session host at a lectern: 200 x 200 (100 x 100 on screen); each
    # level a grander host and stage. The room puts the third staff member and
    # its table over the right and lower part of the picture, so the host
    # stands left of centre.
    SPEAKER_X = 84
    def speaker(self, n):
        c = self.cast
        who = dict(self.defs["speakers"][n - 1])
        head_s, body_s = 0.72, 0.78
        head_y = 58
        neck_y = head_y + 52 * head_s
        wood = c.colour(who.get("wood", "kraft"))
        hctx = self._ctx(who, head_s)
        bctx = self._ctx(who, body_s)
        lctx = self._ctx(who, 0.8, wood=wood, wood_top=lighter(wood, 0.25), badge=c.colour(who.get("badge", "slate")))
        x = self.SPEAKER_X
        parts = [self.stage(who.get("stage")),
                 c.group(x, head_y, head_s, c.head_back(who, hctx)),
                 c.group(x, neck_y, body_s, c.body_standing(who, bctx)),
                 c.group(x, head_y, head_s, c.head_front(who, hctx)),
                 c.group(x, neck_y, body_s, c.raised_arm(who, bctx)),
                 c.group(x, 150, 0.8, c.part("lectern", lctx))]
        for fx in who.get("fx", []):
            parts.append(c.effect(fx, hctx))
        return c.svg(200, 200, "".join(parts))

    # The light behind the host fades out before the picture's edge, so the rays and the
    # spotlight never end in the square of the canvas.
    STAGE_FADE = ('<defs><radialGradient id="stageFade" cx="0.45" cy="0.5" r="0.52">'
                  '<stop offset="0.55" stop-color="#FFFFFF"/><stop offset="1" stop-color="#000000"/>'
                  '</radialGradient><mask id="stageMask"><rect width="200" height="200" '
                  'fill="url(#stageFade)"/></mask></defs>')

    def stage(self, kind):
        light = self.stage_light(kind)
        return self.STAGE_FADE + '<g mask="url(#stageMask)">' + light + "</g>" if light else ""

    def stage_light(self, kind):
        if not kind:
            return ""
        pal = self.cast.palette
        if kind == "spot":
            return ('<path d="M 54 0 L 114 0 L 180 200 L -12 200 Z" fill="%s" opacity="0.35"/>'
                    '<ellipse cx="84" cy="188" rx="92" ry="14" fill="%s" opacity="0.35"/>'
                    % (pal["white"], pal["sunflower"]))
        col = pal["sunflower"] if kind == "rays_gold" else pal["sky"]
        rays = []
        for i in range(12):
            rays.append('<path d="M 84 90 L %s Z" fill="%s" opacity="%s" transform="rotate(%d 84 90)"/>'
                        % ("70 -60 L 98 -60", col, "0.45" if i % 2 == 0 else "0.25", i * 30))
        return "".join(rays)

    # A president standing in the office: 440 x 440 (220 x 220 on screen).
    def president(self, key):
        who = dict(self.defs["presidents"][key])
        return self.cast.figure(who, 440, line=3.5)

    # The president's icon in the recipe-hint list: 100 x 100 (50 x 50).
    def president_icon(self, key):
        who = dict(self.defs["presidents"][key])
        return self.cast.badge(who, 100, who.get("back", "sky"), line=2.5)
