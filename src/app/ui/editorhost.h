#pragma once

// The page editor as the page chooser sees it: the chooser sets CurPage and
// PagePath, then asks the editor to open on them.
class EditorHost
{
public:
    virtual ~EditorHost() = default;
    // saveOk: the page starts without unsaved changes (an existing page) or with
    // them (a new page made from a template).
    virtual void openEditor(bool saveOk) = 0;
    // Removes page CurPage (2 and up) after asking; the chooser is hidden while
    // it asks and opened again afterwards. A host without pages does nothing.
    virtual void removePage() { }
};
