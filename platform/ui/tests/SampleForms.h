// Forms the UI tests share: a right-to-left Persian dialog with nested
// panels, a page control and a control of every standard kind.
#pragma once

class TForm;

// Fills `form` (empty) with the sample dialog's controls.
void BuildSampleDialog(TForm* form);
