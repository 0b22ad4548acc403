#pragma once

#include <QImage>

#include <functional>
#include <memory>

// A picture in the densities the program has it in: the picture at 1:1, which sizes and layout go
// by, and for screens with more than one device pixel per logical pixel the same picture drawn at
// twice the size. The twice-size picture is made on first demand only, by a recipe given with the
// set (decoding an embedded file, turning the picture of another set); once made, every copy of
// the set shares it. So a screen at 100 % never decodes or holds one. A set made from a plain
// image has no twice-size picture. Copies are cheap. For the GUI thread only.
class Bildsatz {
public:
    using Rezept = std::function<QImage()>;

    Bildsatz() = default;
    // A plain picture without a twice-size one (implicit, so an image can stand for a set).
    Bildsatz(const QImage& einfach);
    // A picture whose twice-size picture the recipe makes when it is first needed.
    Bildsatz(const QImage& einfach, Rezept doppelt);

    const QImage& Einfach() const { return FEinfach; }
    bool isNull() const { return FEinfach.isNull(); }

    // Whether a twice-size picture can be had (it may not be made yet).
    bool HatDoppelt() const;
    // Whether it has been made already.
    bool DoppeltGemacht() const;
    // The twice-size picture, device pixel ratio 2, made now if it was not yet. Null when the set
    // has none, or when the recipe gave no picture of exactly twice the size; the set then counts
    // as one without.
    QImage Doppelt() const;

    // Both pictures changed alike by f: the 1:1 picture now, the twice-size one when it is first
    // needed.
    Bildsatz Umgewandelt(const std::function<QImage(const QImage&)>& f) const;

    // How many twice-size pictures this process has made so far.
    static int AnzahlGemacht();

private:
    struct Doppel {
        Rezept rezept; // emptied once it has run
        QImage bild;
    };

    QImage FEinfach;
    std::shared_ptr<Doppel> FDoppelt;
};
