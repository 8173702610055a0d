#pragma once

#include "report/data_sources.h"

class DocumentWriter;
class QTextDocument;

// Appends the section "Data sources" to the report document.
void write_data_sources(DocumentWriter &writer, const DataSourcesSection &section);

// For a document paginated to its page size: starts the section on a new page when the rest of
// its page cannot hold it.
void keep_data_sources_together(QTextDocument &document);
