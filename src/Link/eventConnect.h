#pragma once

#include <QString>

/// A change in the state of the link.
struct eventConnect {
    enum Type {
        KXCONN,     ///< connected, also after a reconnection
        NO_PARAM,   ///< the local client settings cannot be read
        CONN_ERR,   ///< the socket failed; this link will not recover
        CONN_LOST,  ///< closed, and no reconnection could be scheduled
        CONN_CLOSE, ///< closed; the link reconnects by itself
        PARAM_ERR,  ///< a document that the connection needs did not come
    };

    Type type = KXCONN;
    /// For PARAM_ERR, the error text. It ends with the document's address.
    QString argomenti;

    bool stato() const { return type == KXCONN; }
};
