#pragma once

namespace medal::soundgen {

// Attack-decay-sustain-release level for a note held for `gate` seconds. Decay and release are
// exponential (as a struck or released string dies away) and reach exactly zero at the end of
// the release, so a note never ends in a click.
class Envelope {
public:
    Envelope(float attack, float decay, float sustain, float release, float gate);

    float Level(float t) const;
    float length() const { return gate_ + release_; }

private:
    float Held(float t) const;

    float attack_, decay_, sustain_, release_, gate_;
};

}  // namespace medal::soundgen
