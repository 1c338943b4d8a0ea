#pragma once

/// Opens the product's home page in the user's default browser without
/// waiting for it. Whether that worked is not examined: failing is silent.
void OpenHomePage();
