#include "platform/physics/MedalContact.h"

#include <initializer_list>

#include "platform/physics/PhysicsSettings.h"

namespace medal {

namespace {

constexpr btScalar kTiny = btScalar(1e-9);
// Two points closer than this (m, squared) are the same point of the manifold.
constexpr btScalar kSamePoint2 = btScalar(0.0005 * 0.0005);
// The separating-axis point joins the face points when they are all shallower than it by this (m).
constexpr btScalar kDepthSlack = btScalar(0.0002);

// The small helpers below run several times for every axis of every pair: inlined, the compiler
// keeps their operands in registers instead of calling out for each.
[[gnu::always_inline]] inline btVector3 Unit(const btVector3& v) {
    btScalar l2 = v.length2();
    return l2 > kTiny ? v / btSqrt(l2) : btVector3(0, 0, 0);
}

[[gnu::always_inline]] inline btVector3 Lateral(const btVector3& axis, const btVector3& v) {
    return Unit(v - axis * axis.dot(v));
}

[[gnu::always_inline]] inline btScalar MedalExtent(const MedalCylinder& m, const btVector3& n) {
    btScalar c = n.dot(m.axis);
    return m.halfHeight * btFabs(c) + m.radius * btSqrt(btMax(btScalar(0), 1 - c * c));
}

btVector3 MedalSupport(const MedalCylinder& m, const btVector3& n) {
    btScalar c = n.dot(m.axis);
    return m.center + m.axis * (c >= 0 ? m.halfHeight : -m.halfHeight) +
           Lateral(m.axis, n) * m.radius;
}

// The best separating axis so far; n points from the medal X towards the other shape Y.
struct Axis {
    btVector3 n{0, 0, 0};
    btScalar separation = -BT_LARGE_FLOAT;
    bool valid = false;
};

// Projects both shapes on `v` and keeps the axis if it separates more than `best` does.
template <class YInterval>
[[gnu::always_inline]] inline void TestAxis(const btVector3& v, const MedalCylinder& x, YInterval yInterval,
                                            Axis& best) {
    btVector3 n = Unit(v);
    if (n.isZero()) return;
    btScalar cx = x.center.dot(n), ex = MedalExtent(x, n);
    btScalar ymin, ymax;
    yInterval(n, ymin, ymax);
    btScalar ahead = ymin - (cx + ex), behind = (cx - ex) - ymax;
    btScalar s = btMax(ahead, behind);
    if (!best.valid || s > best.separation) {
        best.n = ahead >= behind ? n : -n;
        best.separation = s;
        best.valid = true;
    }
}

// A flat reference face: a disc (radius > 0) or a convex polygon counter-clockwise about normal.
struct Face {
    btVector3 center;
    btVector3 normal;  // outward, towards the incident medal
    btScalar radius = 0;
    btVector3 corners[4];
    int cornerCount = 0;
};

btVector3 InPlane(const Face& f, const btVector3& p) { return p - f.normal * (p - f.center).dot(f.normal); }

bool InsideFace(const Face& f, const btVector3& p) {
    if (f.cornerCount == 0) return (InPlane(f, p) - f.center).length2() <= f.radius * f.radius;
    for (int i = 0; i < f.cornerCount; ++i) {
        const btVector3& a = f.corners[i];
        const btVector3& b = f.corners[(i + 1) % f.cornerCount];
        if (f.normal.cross(b - a).dot(p - a) < 0) return false;
    }
    return true;
}

// Parameters t in [0, 1] where segment a-b crosses the circle (centre c, radius r, in its plane).
int SegmentCircle(const btVector3& a, const btVector3& b, const btVector3& c, btScalar r,
                  btScalar (&t)[2]) {
    btVector3 d = b - a, f = a - c;
    btScalar qa = d.dot(d), qb = 2 * f.dot(d), qc = f.dot(f) - r * r;
    btScalar disc = qb * qb - 4 * qa * qc;
    if (qa < kTiny || disc < 0) return 0;
    btScalar root = btSqrt(disc);
    int n = 0;
    for (btScalar s : {(-qb - root) / (2 * qa), (-qb + root) / (2 * qa)}) {
        if (s >= 0 && s <= 1) t[n++] = s;
    }
    return n;
}

// The point of (face ∩ disc) farthest along u; the disc (centre q0, radius r) lies in the face's
// plane. Continuous in the poses, so face points slide instead of jumping.
bool SupportOfIntersection(const Face& f, const btVector3& q0, btScalar r, const btVector3& u,
                           btVector3& out) {
    btVector3 discTip = q0 + u * r;
    if (InsideFace(f, discTip)) {
        out = discTip;
        return true;
    }
    btScalar best = -BT_LARGE_FLOAT;
    auto consider = [&](const btVector3& p) {
        btScalar s = p.dot(u);
        if (s > best) {
            best = s;
            out = p;
        }
    };
    if (f.cornerCount == 0) {
        btVector3 faceTip = f.center + u * f.radius;
        if ((faceTip - q0).length2() <= r * r) {
            out = faceTip;
            return true;
        }
        btVector3 d = q0 - f.center;
        btScalar dist = d.length();
        if (dist < kTiny || dist > f.radius + r || dist < btFabs(f.radius - r)) return false;
        btScalar along = (f.radius * f.radius - r * r + dist * dist) / (2 * dist);
        btScalar half = btSqrt(btMax(btScalar(0), f.radius * f.radius - along * along));
        btVector3 dir = d / dist, mid = f.center + dir * along, perp = f.normal.cross(dir);
        consider(mid + perp * half);
        consider(mid - perp * half);
        return true;
    }
    for (int i = 0; i < f.cornerCount; ++i) {
        const btVector3& a = f.corners[i];
        const btVector3& b = f.corners[(i + 1) % f.cornerCount];
        if ((a - q0).length2() <= r * r) consider(a);
        btScalar t[2];
        int n = SegmentCircle(a, b, q0, r, t);
        for (int k = 0; k < n; ++k) consider(a + (b - a) * t[k]);
    }
    return best > -BT_LARGE_FLOAT;
}

// Clips segment a-b to the face (seen along its normal); false when nothing of it lies over the face.
bool ClipToFace(const Face& f, const btVector3& a, const btVector3& b, btScalar& t0, btScalar& t1) {
    t0 = 0;
    t1 = 1;
    if (f.cornerCount == 0) {
        btVector3 pa = InPlane(f, a), pb = InPlane(f, b);
        btVector3 d = pb - pa, g = pa - f.center;
        btScalar qa = d.dot(d), qb = 2 * g.dot(d), qc = g.dot(g) - f.radius * f.radius;
        if (qa < kTiny) return qc <= 0;
        btScalar disc = qb * qb - 4 * qa * qc;
        if (disc < 0) return false;
        btScalar root = btSqrt(disc);
        t0 = btMax(t0, (-qb - root) / (2 * qa));
        t1 = btMin(t1, (-qb + root) / (2 * qa));
        return t0 <= t1;
    }
    for (int i = 0; i < f.cornerCount; ++i) {
        const btVector3& c = f.corners[i];
        btVector3 inward = f.normal.cross(f.corners[(i + 1) % f.cornerCount] - c);
        btScalar da = inward.dot(a - c), db = inward.dot(b - c);
        if (da < 0 && db < 0) return false;
        if (da < 0) t0 = btMax(t0, da / (da - db));
        if (db < 0) t1 = btMin(t1, da / (da - db));
    }
    return t0 <= t1;
}

// Points of the incident medal against a reference face, each as (point on the medal, distance
// along the face normal); the normal points from the face towards the medal.
struct FacePoints {
    btVector3 onIncident[MedalContactSet::kMaxPoints];
    btScalar distance[MedalContactSet::kMaxPoints];
    int count = 0;

    void Add(const btVector3& p, btScalar d, btScalar maxDistance) {
        if (d > maxDistance || count == MedalContactSet::kMaxPoints) return;
        for (int i = 0; i < count; ++i) {
            if ((onIncident[i] - p).length2() < kSamePoint2) return;
        }
        onIncident[count] = p;
        distance[count] = d;
        ++count;
    }
    btScalar Deepest() const {
        btScalar d = BT_LARGE_FLOAT;
        for (int i = 0; i < count; ++i) d = btMin(d, distance[i]);
        return d;
    }
    // Keeps the deepest point of all: the four fixed points of a tilted face can miss it.
    void AddDeepest(const btVector3& p, btScalar d) {
        if (count < MedalContactSet::kMaxPoints) {
            onIncident[count] = p;
            distance[count++] = d;
            return;
        }
        int shallowest = 0;
        for (int i = 1; i < count; ++i) {
            if (distance[i] > distance[shallowest]) shallowest = i;
        }
        onIncident[shallowest] = p;
        distance[shallowest] = d;
    }
};

void FaceContacts(const Face& ref, const MedalCylinder& inc, btScalar maxDistance,
                  const PhysicsSettings& settings, FacePoints& out) {
    const btVector3& n = ref.normal;
    btScalar c = inc.axis.dot(n);
    if (btFabs(c) >= settings.faceContactCos) {
        // Lying on the face: the overlap of the two faces, sampled in four directions fixed in
        // the medal's frame, with each point's depth between the two face planes.
        btVector3 incNormal = c > 0 ? -inc.axis : inc.axis;
        btVector3 incCenter = inc.center + incNormal * inc.halfHeight;
        btVector3 q0 = InPlane(ref, incCenter);
        btVector3 u1 = Lateral(n, inc.frameX), u2 = n.cross(u1);
        btScalar denom = n.dot(incNormal);
        for (const btVector3& u : {u1, u2, -u1, -u2}) {
            btVector3 q(0, 0, 0);
            if (!SupportOfIntersection(ref, q0, inc.radius, u, q)) continue;
            btScalar t = (incCenter - q).dot(incNormal) / denom;
            out.Add(q + n * t, t, maxDistance);
        }
    } else if (btFabs(c) <= settings.sideContactSin) {
        // Standing on its edge: the line of the side that faces the face, clipped to it.
        btVector3 base = inc.center + Lateral(inc.axis, -n) * inc.radius;
        btVector3 a = base - inc.axis * inc.halfHeight, b = base + inc.axis * inc.halfHeight;
        btScalar t0, t1;
        if (!ClipToFace(ref, a, b, t0, t1)) return;
        for (btScalar t : {t0, t1}) {
            btVector3 p = a + (b - a) * t;
            out.Add(p, (p - ref.center).dot(n), maxDistance);
        }
    } else {
        btVector3 p = MedalSupport(inc, -n);
        if (InsideFace(ref, p)) out.Add(p, (p - ref.center).dot(n), maxDistance);
    }
}

btVector3 ClosestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    btVector3 d = b - a;
    btScalar t = btClamped((p - a).dot(d) / btMax(d.length2(), kTiny), btScalar(0), btScalar(1));
    return a + d * t;
}

// Two medals side by side, both standing along the axis: the overlap of their two side lines.
void SideSideContacts(const MedalCylinder& x, const MedalCylinder& y, const btVector3& n,
                      btScalar maxDistance, FacePoints& out) {
    btVector3 bx = x.center + Lateral(x.axis, n) * x.radius;
    btVector3 by = y.center + Lateral(y.axis, -n) * y.radius;
    btVector3 a0 = bx - x.axis * x.halfHeight, a1 = bx + x.axis * x.halfHeight;
    btVector3 b0 = by - y.axis * y.halfHeight, b1 = by + y.axis * y.halfHeight;
    for (const btVector3& b : {b0, b1}) out.Add(b, (b - ClosestOnSegment(a0, a1, b)).dot(n), maxDistance);
    for (const btVector3& a : {a0, a1}) {
        btVector3 b = ClosestOnSegment(b0, b1, a);
        out.Add(b, (b - a).dot(n), maxDistance);
    }
}

// Points found on the medal X against a face of Y (normal from Y towards X).
void EmitOnX(const FacePoints& pts, const btVector3& normalOnY, MedalContactSet& out) {
    for (int i = 0; i < pts.count; ++i) {
        out.points[i] = {pts.onIncident[i] - normalOnY * pts.distance[i], normalOnY, pts.distance[i]};
    }
    out.count = pts.count;
}

// Points found on Y against a face of the medal X.
void EmitOnY(const FacePoints& pts, const btVector3& normalOnY, MedalContactSet& out) {
    for (int i = 0; i < pts.count; ++i) out.points[i] = {pts.onIncident[i], normalOnY, pts.distance[i]};
    out.count = pts.count;
}

Face MedalFace(const MedalCylinder& m, const btVector3& outward) {
    Face f;
    f.normal = outward;
    f.center = m.center + outward * m.halfHeight;
    f.radius = m.radius;
    return f;
}

// The face of the medal facing away from the face axis `n` of Y (n from X towards Y), when Y's
// face is the reference: the medal's points and the deepest separating-axis point.
void AgainstFaceOfY(const Face& face, const MedalCylinder& x, const Axis& axis, btScalar maxDistance,
                    const PhysicsSettings& settings, MedalContactSet& out) {
    FacePoints pts;
    FaceContacts(face, x, maxDistance, settings, pts);
    if (pts.count == 0 || pts.Deepest() > axis.separation + kDepthSlack) {
        pts.AddDeepest(MedalSupport(x, axis.n), axis.separation);
    }
    EmitOnX(pts, face.normal, out);
}

Axis ChooseAxis(const Axis& best, const Axis& faceOfY, const Axis& faceOfX,
                const PhysicsSettings& settings, bool& yIsReference, bool& xIsReference) {
    yIsReference = faceOfY.valid && faceOfY.separation >= best.separation - settings.faceAxisBias;
    xIsReference = !yIsReference && faceOfX.valid &&
                   faceOfX.separation >= best.separation - settings.faceAxisBias;
    return yIsReference ? faceOfY : xIsReference ? faceOfX : best;
}

void Merge(Axis& into, const Axis& a) {
    if (a.valid && (!into.valid || a.separation > into.separation)) into = a;
}

}  // namespace

MedalCylinder MedalCylinder::FromTransform(const btTransform& t, btScalar radius, btScalar halfHeight) {
    const btMatrix3x3& b = t.getBasis();
    return {t.getOrigin(), b.getColumn(1), b.getColumn(0), radius, halfHeight};
}

void CollideMedalMedal(const MedalCylinder& x, const MedalCylinder& y, btScalar maxDistance,
                       const PhysicsSettings& settings, MedalContactSet& out) {
    out.count = 0;
    btVector3 d = y.center - x.center;
    btScalar reach = btSqrt(x.radius * x.radius + x.halfHeight * x.halfHeight) +
                     btSqrt(y.radius * y.radius + y.halfHeight * y.halfHeight) + maxDistance;
    if (d.length2() > reach * reach) return;
    auto yInterval = [&y](const btVector3& n, btScalar& lo, btScalar& hi) {
        btScalar c = y.center.dot(n), e = MedalExtent(y, n);
        lo = c - e;
        hi = c + e;
    };
    // An axis that separates by more than maxDistance proves the pair apart, and a third of the
    // broadphase's pairs are: the face axes show four in five of those, so they go first.
    auto apart = [maxDistance](const Axis& a) { return a.valid && a.separation > maxDistance; };
    Axis faceX, faceY, other;
    TestAxis(y.axis, x, yInterval, faceY);
    if (apart(faceY)) return;
    TestAxis(x.axis, x, yInterval, faceX);
    if (apart(faceX)) return;
    TestAxis(Lateral(x.axis, d), x, yInterval, other);
    TestAxis(Lateral(y.axis, d), x, yInterval, other);
    TestAxis(x.axis.cross(y.axis), x, yInterval, other);
    TestAxis(d, x, yInterval, other);
    Axis best = other;
    Merge(best, faceX);
    Merge(best, faceY);
    if (best.separation > maxDistance) return;

    // Of two nearly parallel faces the first medal's is always the reference, so a stack keeps the
    // same points instead of alternating between the two faces' versions of them.
    bool parallel = btFabs(x.axis.dot(y.axis)) >= settings.faceContactCos;
    bool yRef = false, xRef = false;
    Axis axis;
    if (parallel && faceX.separation >= best.separation - settings.faceAxisBias) {
        axis = faceX;
        xRef = true;
    } else {
        axis = ChooseAxis(best, faceY, faceX, settings, yRef, xRef);
    }
    const btVector3& n = axis.n;
    if (yRef) {
        AgainstFaceOfY(MedalFace(y, -n), x, axis, maxDistance, settings, out);
        return;
    }
    FacePoints pts;
    if (xRef) {
        FaceContacts(MedalFace(x, n), y, maxDistance, settings, pts);
    } else if (btFabs(x.axis.dot(n)) <= settings.sideContactSin &&
               btFabs(y.axis.dot(n)) <= settings.sideContactSin) {
        SideSideContacts(x, y, n, maxDistance, pts);
    }
    if (pts.count == 0 || pts.Deepest() > axis.separation + kDepthSlack) {
        pts.AddDeepest(MedalSupport(y, -n), axis.separation);
    }
    EmitOnY(pts, -n, out);
}

void CollideMedalBox(const MedalCylinder& x, const btTransform& box, const btVector3& halfExtents,
                     btScalar maxDistance, const PhysicsSettings& settings, MedalContactSet& out) {
    out.count = 0;
    const btMatrix3x3& basis = box.getBasis();
    const btVector3& c = box.getOrigin();
    btVector3 b[3] = {basis.getColumn(0), basis.getColumn(1), basis.getColumn(2)};
    btVector3 local = basis.transpose() * (x.center - c);
    btVector3 clamped(btClamped(local.x(), -halfExtents.x(), halfExtents.x()),
                      btClamped(local.y(), -halfExtents.y(), halfExtents.y()),
                      btClamped(local.z(), -halfExtents.z(), halfExtents.z()));
    btVector3 toBox = box * clamped - x.center;
    btScalar reach = btSqrt(x.radius * x.radius + x.halfHeight * x.halfHeight) + maxDistance;
    if (toBox.length2() > reach * reach) return;
    auto yInterval = [&](const btVector3& n, btScalar& lo, btScalar& hi) {
        btScalar e = halfExtents.x() * btFabs(n.dot(b[0])) + halfExtents.y() * btFabs(n.dot(b[1])) +
                     halfExtents.z() * btFabs(n.dot(b[2]));
        lo = c.dot(n) - e;
        hi = c.dot(n) + e;
    };
    // As for two medals: the first axis that separates beyond reach ends it. Every medal's box
    // overlaps the table's, so for all but the lowest layer the table's face axis does.
    auto apart = [maxDistance](const Axis& a) { return a.valid && a.separation > maxDistance; };
    Axis faceX, faceY[3], other;
    for (int i = 0; i < 3; ++i) {
        TestAxis(b[i], x, yInterval, faceY[i]);
        if (apart(faceY[i])) return;
    }
    TestAxis(x.axis, x, yInterval, faceX);
    if (apart(faceX)) return;
    for (int i = 0; i < 3; ++i) TestAxis(x.axis.cross(b[i]), x, yInterval, other);
    TestAxis(Lateral(x.axis, toBox), x, yInterval, other);
    TestAxis(toBox, x, yInterval, other);
    // The medal's face lying on an edge of the box: its axis made square to the edge. Along the
    // axis itself the far end of a long edge stands above a face that leans along the edge, so a
    // medal tipping over the table's front would seem sunk into the table's top.
    Axis edge;
    int edgeIndex = 0;
    for (int i = 0; i < 3; ++i) {
        Axis a;
        TestAxis(x.axis - b[i] * x.axis.dot(b[i]), x, yInterval, a);
        if (a.valid && (!edge.valid || a.separation > edge.separation)) {
            edge = a;
            edgeIndex = i;
        }
    }
    int faceIndex = 0;
    for (int i = 1; i < 3; ++i) {
        if (faceY[i].separation > faceY[faceIndex].separation) faceIndex = i;
    }
    Axis best = other;
    Merge(best, faceX);
    Merge(best, faceY[faceIndex]);
    const bool edgeWins = edge.valid && edge.separation > best.separation;
    if (edgeWins) best = edge;
    if (best.separation > maxDistance) return;
    bool yRef, xRef;
    Axis axis = ChooseAxis(best, faceY[faceIndex], faceX, settings, yRef, xRef);
    if (yRef) {
        // The box face facing the medal, its corners counter-clockwise about its outward normal.
        int i = faceIndex, j = (i + 1) % 3, k = (i + 2) % 3;
        Face face;
        face.normal = -axis.n;
        btScalar sign = face.normal.dot(b[i]) > 0 ? 1 : -1;
        face.center = c + b[i] * (sign * halfExtents[i]);
        btVector3 ej = b[j] * halfExtents[j], ek = b[k] * halfExtents[k];
        const btVector3 ring[4] = {ej + ek, -ej + ek, -ej - ek, ej - ek};
        for (int q = 0; q < 4; ++q) face.corners[q] = face.center + ring[sign > 0 ? q : 3 - q];
        face.cornerCount = 4;
        AgainstFaceOfY(face, x, axis, maxDistance, settings, out);
        return;
    }
    FacePoints pts;
    if (xRef) {
        // A corner of the box on the medal's face: the corner deepest in it.
        btVector3 corner = c;
        for (int i = 0; i < 3; ++i) corner -= b[i] * (btFsels(axis.n.dot(b[i]), 1, -1) * halfExtents[i]);
        pts.AddDeepest(corner, axis.separation);
        EmitOnY(pts, -axis.n, out);
        return;
    }
    if (edgeWins) {
        // The box's edge nearest the medal, clipped to the medal's face: the medal pivots on it.
        const int i = edgeIndex;
        btVector3 mid = c;
        for (int j = 0; j < 3; ++j) {
            if (j != i) mid -= b[j] * (btFsels(axis.n.dot(b[j]), 1, -1) * halfExtents[j]);
        }
        const btVector3 e0 = mid - b[i] * halfExtents[i], e1 = mid + b[i] * halfExtents[i];
        const Face face = MedalFace(x, x.axis.dot(axis.n) >= 0 ? x.axis : -x.axis);
        btScalar t0, t1;
        if (ClipToFace(face, e0, e1, t0, t1)) {
            for (btScalar t : {t0, t1}) {
                btVector3 p = e0 + (e1 - e0) * t;
                pts.Add(p, (p - face.center).dot(face.normal), maxDistance);
            }
        }
        if (pts.count > 0) {
            EmitOnY(pts, -face.normal, out);
            return;
        }
    }
    // An edge of the box against the medal's rim: the medal's deepest point.
    pts.AddDeepest(MedalSupport(x, axis.n), axis.separation);
    EmitOnX(pts, -axis.n, out);
}

void CollideMedalSphere(const MedalCylinder& x, const btVector3& center, btScalar radius,
                        btScalar maxDistance, MedalContactSet& out) {
    out.count = 0;
    btVector3 rel = center - x.center;
    btScalar along = rel.dot(x.axis);
    btVector3 radial = rel - x.axis * along;
    btScalar rho = radial.length();
    btVector3 normal, onMedal;  // normal from the medal towards the sphere
    btScalar distance;
    if (rho <= x.radius && btFabs(along) <= x.halfHeight) {
        btScalar faceDepth = x.halfHeight - btFabs(along), sideDepth = x.radius - rho;
        if (faceDepth < sideDepth) {
            normal = along >= 0 ? x.axis : -x.axis;
            onMedal = center + normal * faceDepth;
            distance = -faceDepth - radius;
        } else {
            normal = rho > kTiny ? radial / rho : x.frameX;
            onMedal = center + normal * sideDepth;
            distance = -sideDepth - radius;
        }
    } else {
        onMedal = x.center + x.axis * btClamped(along, -x.halfHeight, x.halfHeight) +
                  (rho > x.radius ? radial * (x.radius / rho) : radial);
        btVector3 diff = center - onMedal;
        btScalar len = diff.length();
        normal = len > kTiny ? diff / len : x.axis;
        distance = len - radius;
    }
    if (distance > maxDistance) return;
    out.points[0] = {center - normal * radius, -normal, distance};
    out.count = 1;
}

void CollideMedalTriangle(const MedalCylinder& x, const btVector3 (&v)[3], btScalar maxDistance,
                          const PhysicsSettings& settings, MedalContactSet& out) {
    out.count = 0;
    btVector3 normal = Unit((v[1] - v[0]).cross(v[2] - v[0]));
    if (normal.isZero()) return;
    auto yInterval = [&v](const btVector3& n, btScalar& lo, btScalar& hi) {
        lo = hi = v[0].dot(n);
        for (int i = 1; i < 3; ++i) {
            btScalar p = v[i].dot(n);
            lo = btMin(lo, p);
            hi = btMax(hi, p);
        }
    };
    Axis faceX, faceY, other;
    TestAxis(normal, x, yInterval, faceY);
    TestAxis(x.axis, x, yInterval, faceX);
    for (int i = 0; i < 3; ++i) TestAxis(x.axis.cross(v[(i + 1) % 3] - v[i]), x, yInterval, other);
    TestAxis(Lateral(x.axis, (v[0] + v[1] + v[2]) / 3 - x.center), x, yInterval, other);
    Axis best = other;
    Merge(best, faceX);
    Merge(best, faceY);
    if (best.separation > maxDistance) return;
    bool yRef, xRef;
    Axis axis = ChooseAxis(best, faceY, faceX, settings, yRef, xRef);
    if (yRef) {
        Face face;
        face.normal = -axis.n;
        face.center = v[0];
        bool ccw = face.normal.dot(normal) > 0;
        for (int q = 0; q < 3; ++q) face.corners[q] = v[ccw ? q : 2 - q];
        face.cornerCount = 3;
        AgainstFaceOfY(face, x, axis, maxDistance, settings, out);
        return;
    }
    FacePoints pts;
    if (xRef) {
        int deepest = 0;
        for (int i = 1; i < 3; ++i) {
            if (v[i].dot(axis.n) < v[deepest].dot(axis.n)) deepest = i;
        }
        pts.AddDeepest(v[deepest], axis.separation);
        EmitOnY(pts, -axis.n, out);
        return;
    }
    pts.AddDeepest(MedalSupport(x, axis.n), axis.separation);
    EmitOnX(pts, -axis.n, out);
}

}  // namespace medal
