#pragma once

#include <string>

// A view that explains another view on screen (a tutorial step). The driver's dump names the view
// explained, and the layout check fails when the explaining panel covers it.
class ExplainsNode {
public:
    virtual ~ExplainsNode() = default;
    // The name the explained view is registered under; empty while it explains none.
    virtual std::string explainedNodeName() const = 0;
};
