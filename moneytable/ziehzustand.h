#pragma once

// The drag on the money table: where a take began and where its grab point
// lies, where a piece moved last and where the next dropped piece goes, and
// the flags of a take and of a grabbed piece. Cursor positions are screen
// pixels, a control's place client pixels of the window. One plain record;
// the table holds it.
struct Ziehzustand {
    int GriffX = 0, GriffY = 0;     // the cursor at a take's grab; it returns there after the drop
    int VersatzX = 0, VersatzY = 0; // the cursor at a grab minus the grabbed control's corner
    int StueckLinks = 0, StueckOben = 0; // where the last move put a placed piece
    int AblageLinks = 0, AblageOben = 0; // the next dropped piece: left, top below the area's top
    bool SchieberAktiv = false;          // the proxy follows the cursor
    bool StueckAktiv = false;            // a placed piece follows the cursor
    bool SchieberBewegt = false; // the proxy has moved since its grab; pieces ignore presses
    // The denomination taken from the tray or laid out in the payment last is a note.
    bool IstSchein = false;
    bool EntfernenAngefordert = false; // a right press asks to remove the piece it hit
    // The denomination of the take under way, as it was at the grab (index into Nennwerte).
    int SchieberIndex = -1;
};
