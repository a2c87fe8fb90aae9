#include "TBitmap.h"

#include "Exception.h"
#include "FormsBackend.h"

TBitmap TBitmap::FromResource(const std::string& Name)
{
    std::shared_ptr<const IBitmap> image = FormsBackend().LoadBitmap(Name);
    if (image == nullptr)
        throw Exception("Resource " + Name + " not found");
    return TBitmap(std::move(image));
}
