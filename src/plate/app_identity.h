#pragma once

// Names the application to the toolkit, before the application object exists. The toolkit builds
// folder names from the organisation and application names (caches, temporary folders), so these
// are plain, path-safe names; the product name the user reads is the display name.
void set_application_identity();
