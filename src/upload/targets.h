#pragma once

#include "upload/connection.h"
#include "upload/target.h"

#include <memory>

class TrustQuestions;

// The target for a connection's protocol.
std::unique_ptr<Target> makeTarget(const Connection &connection, TrustQuestions *questions);
