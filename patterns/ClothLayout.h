#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "Nesting.h"
#include "SheetPieces.h"

namespace tavelin {

// How the cloth is bought and laid out.
struct ClothChoice {
    double width = 150;   // cm, the cloth open from selvedge to selvedge
    double seam = 1.5;    // cm beyond seams, hems and openings; none at a fold
    bool nap = false;     // a nap or one-way pattern: no piece is turned end over end
    bool folded = false;  // folded in half along its length, two layers cut at once
    int garments = 1;
    bool thorough = false;  // searched about ten times longer, never to a longer layout

    auto operator<=>(const ClothChoice&) const = default;
};

// One piece of the layout as it lies on the strip the cutter lays out: the
// cloth open, or its folded half with the fold along x = 0.
struct ClothPiece {
    QString name;
    int copy = 1;  // 1-based, per piece name
    // The pieces this cut gives: two through both layers of folded cloth,
    // or one where the second layer is spare (an odd count).
    int cut = 1;
    nesting::Outline outline;  // the cutting line as it lies
    nesting::Point grainFrom;
    nesting::Point grainTo;
    bool onFold = false;  // laid with its fold edge on the cloth's fold
};

struct ClothLayout {
    ClothChoice choice;
    double stripWidth = 0;  // the width laid out: the cloth's, or half of it when folded
    double length = 0;      // cm of cloth the layout needs
    double used = 0;        // the share of the cloth the pieces take, 0–1
    std::vector<ClothPiece> pieces;
    std::vector<QString> notes;  // what the user must know: pieces too wide or pieced, odd copies
    int piecesTooWide = 0;       // pieces named in the notes as not laid out
    bool cancelled = false;
    // The parameters layOutGarment chose where the inputs left them open (a
    // cloak's number of gores), as PieceInputs::parameters takes them.
    std::map<std::string, double> chosenParameters;

    // What to buy: the length and a little for a straight cut end, rounded
    // up to the next 5 cm.
    double purchaseLength() const;
};

// Lays the pieces' copies out on the cloth. Grain lines run along the cloth's
// length; turned end over end only without a nap; every second copy of a
// mirrored piece mirrored; on folded cloth, pieces cut on the fold lie on it.
// A piece wider than the cloth that may be pieced is cut in parts along its
// piecing lines («юбка — часть 1 из 2», «мантия — половина»), each with the
// allowance on its new edge, when they all fit; a note says what and where.
ClothLayout layOutOnCloth(const std::vector<Piece>& pieces, const ClothChoice& choice,
                          const nesting::NestControl& control = {});

// The same choice on the cloth opened out, that a folded layout is weighed against.
ClothChoice openedOut(ClothChoice choice);

// What a folded layout's user must know when the same pieces on the cloth
// opened out need less of it to buy, or all fit where some did not: «На
// развёрнутой ткани хватит 1,70 м». Pieces cut on the fold all go to the one
// fold, which can make folded cloth the longer. None otherwise, or when either
// layout was cut short.
std::optional<QString> openClothNote(const ClothLayout& folded, const ClothLayout& open);

// A garment's pieces for these inputs laid out. Where a whole-number
// parameter decides how many pieces are cut (a cloak's gores) and the inputs
// leave it open, it takes the value that gives the shortest layout in which
// every piece fits the cloth, the values laid out side by side on the
// machine's cores; searched thoroughly, it starts from the value the default
// search chooses, so that its layout is never longer. One progress runs over all of them
// (`control.progress` is then told on any of those threads, one at a time); cancelled, it gives the
// best layout finished so far.
// Throws PieceFailure when the pieces cannot be drawn.
ClothLayout layOutGarment(const SheetDescription& sheet, const PieceInputs& inputs,
                          const ClothChoice& choice, const nesting::NestControl& control = {});

}  // namespace tavelin
