/*
 * Holds the registry of detail views, built on the first call and thus ready during static
 * initialisation.
 */
#include "QoDevices/DetailView.h"

Factory<DetailView, QoDevice*>& detailViews()
{
    static Factory<DetailView, QoDevice*> views;
    return views;
}
