/*
 * Names the application class that supplies Korvo's own app manager.
 */
#pragma once

#include "Application/VLApplication.h"

/// Korvo's application object.
class KRVApplication final : public VLApplication {
public:
    void createAppManager() override;
};
