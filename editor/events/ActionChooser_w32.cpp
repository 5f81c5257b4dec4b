#include "editor/events/ActionChooser.h"

// Until the chooser exists every action edit counts as cancelled: an
// inserted action goes again and an existing one stays as it is.
int RunActionChooser(DLG_EVENT_SET*) { return 0; }
