#pragma once

namespace medal {

// What came onto the table and what left it, counted where it happens. Every medal that came on
// is on the table now or left through exactly one way out; a difference is a medal the physics
// lost, and the autoplay report and the conservation test show it.
struct TableLedger {
    long long medalsLaid = 0;      // put back by the restore, or laid as the fresh grid
    long long medalsShot = 0;
    long long medalsPaid = 0;      // poured by the hopper
    long long medalsWon = 0;       // fell off the front: credited
    long long medalsChecker = 0;   // went into the centre checker: credited
    long long medalsLostSide = 0;  // fell off a side: lost
    long long medalsStray = 0;     // left the cabinet any other way: a fault
    long long medalsHidden = 0;    // taken off the table by the pool (leaving, a new edge angle)

    long long ballsLaid = 0;
    long long ballsPaid = 0;
    long long ballsFront = 0;      // fell off the front: lit a clun step
    long long ballsSide = 0;
    long long ballsStray = 0;

    long long medalsIn() const { return medalsLaid + medalsShot + medalsPaid; }
    long long medalsOut() const {
        return medalsWon + medalsChecker + medalsLostSide + medalsStray + medalsHidden;
    }
};

}  // namespace medal
