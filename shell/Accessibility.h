#pragma once
// Screen-reader interfaces for the controls that paint themselves: labels read their
// text, picture buttons are push buttons named by the word on their face.
void InstallAccessibility();
