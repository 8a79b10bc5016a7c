// The loaded play as a plain value.
#include "data/play_content.h"

#include "data/play_access.h"
#include "data/play_datasets.h"
#include "data/table_access.h"

QList<SequenceContent> LoadedSequences(PartOrder order)
{
    QList<SequenceContent> sequences;
    const int count = SequenceCount();
    for (int k = 1; k <= count; ++k) {
        SequenceContent sequence;
        sequence.animationOnly = SequenceAnimationOnly(k);
        sequence.text = SequenceText(k);
        sequence.focus = SequenceFocus(k);
        sequence.extra2 = SequenceExtra2(k);
        auto parts = FilteredCopy(Data1->PartsDataSet1, OfDrawing(DrawingOfSequence(k)));
        if (order == PartOrder::PartNumber)
            parts->setIndexFieldNames(PartKeyOrder);
        for (parts->First(); !parts->Eof(); parts->Next())
            sequence.parts.append(PartFieldsOfRow(*parts));
        sequences.append(sequence);
    }
    return sequences;
}
