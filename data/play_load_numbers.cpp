#include "data/play_load_numbers.h"

#include <algorithm>

int PlayLoadNumbers::startSequence()
{
    // The first sequence finds no objects before it, as NewTagNr looks at none for it.
    previous_ = std::move(current_);
    current_.clear();
    currentTags_.clear();
    return ++highestDrawing_;
}

int PlayLoadNumbers::newTag(const QString& Type, int Graphicnr)
{
    const auto found = previous_.find(ObjectKey(Type, Graphicnr));
    if (found != previous_.end()) {
        Objects& objects = *found;
        // A tag once taken in this sequence stays taken, so the search goes on where it stopped.
        for (; objects.next < objects.tags.size(); ++objects.next) {
            if (!currentTags_.contains(objects.tags[objects.next]))
                return objects.tags[objects.next];
        }
    }
    return highestTag_ + 1;
}

void PlayLoadNumbers::partAdded(const QString& Type, int Graphicnr, int Tagnr)
{
    current_[ObjectKey(Type, Graphicnr)].tags.append(Tagnr);
    currentTags_.insert(Tagnr);
    highestTag_ = std::max(highestTag_, Tagnr);
}
