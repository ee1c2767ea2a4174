#pragma once
// Rotated printing of the open template: every element of the run-time list that has a
// rotatable font is turned a quarter (or back), so that its print items come out turned.
// Widget-free.

// Gives every run-time element with a font face the rotation 900 (rotate) or 0, in list
// order; entries that are no elements are passed over and an element whose change fails
// is logged and passed over. Returns how many elements were set.
int ApplyRotatePrint(bool rotate);
