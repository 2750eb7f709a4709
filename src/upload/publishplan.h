#pragma once

#include "upload/manifest.h"
#include "upload/sitefiles.h"
#include "upload/target.h"

#include <QStringList>

// What a publish does, decided from the web folder, the manifest of the last
// publish and the server's listing. Server times are never consulted: a file
// goes up when its content differs from the manifest or its size on the server
// differs from what was put there.
struct PublishPlan
{
    QList<SiteFile> upload;  // in switch-over order: pictures and scripts first, pages after
    QList<SiteFile> skip;    // unchanged, or server data the server already has
    QStringList remove;      // put up earlier by this program, gone from the web folder
    QStringList overwrite;   // files on the server this program did not put there, which uploads would replace
    Manifest next;           // the manifest once the uploads and removals succeeded

    bool changesNothing() const { return upload.isEmpty() && remove.isEmpty(); }
};

PublishPlan makePlan(const QList<SiteFile> &site, const Manifest &previous, const QList<RemoteFile> &server);
