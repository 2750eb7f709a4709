#pragma once

class SitePaths;

// ClearSite: removes every page of the site. WF is deleted with everything in it
// and created again empty; the menu file and every TLS file whose name begins
// with "UsFrm" (read-only ones too) are deleted. Missing items are skipped.
void ClearSite(const SitePaths &paths);
