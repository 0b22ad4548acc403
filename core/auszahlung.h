#pragma once

#include <vector>

// The greedy breakdown of the customer's payment into the fewest pieces,
// largest denomination first. Gives indices into Nennwerte; laying the
// pieces out is the main window's business.
std::vector<int> Auszahlungsfolge(double betrag);
